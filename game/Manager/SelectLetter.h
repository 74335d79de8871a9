#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/PointerEvents.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Ferlo {

// The pill above the wheel that shows the letters being selected, on the pack colour, and plays the outcome
// of the released word: a found word floats up and fades, a repeated word fades, an invalid word shakes and
// fades, an extra word flies to the extra-word button. The first extra word a player meets while that button
// is still hidden opens a short explanation panel first.
//
// Outcomes move a copy of the text rather than the text itself, so the pill is free for the next word at
// once; each copy finishes on its own.
class SelectLetter : public engine::Component, public engine::IPointerClickHandler {
  public:
    static constexpr int ShakeTimes = 10;  // units the pill moves each way when shaking
    static constexpr float ShakeAnimTime = 0.05f;
    static constexpr float FadeAnimTime = 0.25f;

    // Parts, set by whoever builds the display.
    engine::Handle<engine::GameObject> lettersObj;  // the pill, with a canvas group
    engine::Handle<engine::Image> bg;
    engine::Handle<engine::Text> selectTxt;
    engine::Handle<engine::RectTransform> flyTxt;  // template of a letter flying into the grid
    engine::Handle<engine::RectTransform> extraBtn;
    engine::Handle<engine::RectTransform> hintFindExtraWordTEXT;  // the panel, with a canvas group
    engine::Handle<engine::Image> mask;
    // The shape of the flight to the extra-word button, in this display's local units: the path bends through
    // flyPathPoint and ends flyTargetOffset from the button's centre.
    engine::Vector2 flyPathPoint{-206, -11};
    engine::Vector2 flyTargetOffset{80, 40};

    // The copy carrying the latest outcome, while it exists.
    engine::Handle<engine::Text> selectTextCopy;

    // A tap on the pill while tap to select is on: the wheel submits its word.
    engine::CallbackList<> OnTapped;
    void OnPointerClick(engine::PointerEventData& data) override;

    // Shows the selection; stops whatever the previous word was still doing on the pill.
    void SetSelectLetter(const std::string& selectedLetters, engine::Color packColor);

    void SetIfFound();
    void SetIfHasFound();
    void SetIfWrong();
    void SetIfIsExtraWord(engine::RectTransform& animateTo);
    // The continue button of the explanation panel.
    void OnContinueBtnClick();

    // The steps of the outcomes.
    void FadeOutBg();
    void FadeInLetterText();
    void FadeOutLetterTxt();
    void FadeLetterTxtTo(engine::RectTransform& animateTo);
    engine::Routine DoShake();

  private:
    void ExtraWordFly(engine::RectTransform& animateTo);
    void ShakeLeft(float duration);
    void ShakeRight(float duration);
    void MovePillTo(float x, float duration);
    engine::Text* GetCopyedTxtComponent();
    // Destroys `copy` 0.3 s from now, whatever the pill does meanwhile.
    static void DelayDestroy(engine::Text& copy);
    void DoTranShowing(engine::RectTransform& tran);
    // The explanation of extra words never covers the word it explains: it stands above it, or below it
    // where there is no room above.
    void PlaceBesideWaitingWord(engine::RectTransform& panel) const;
    static constexpr float WaitingWordGap = 30;
    void DoTranHiding(engine::RectTransform& tran);
    void ShowExtraButton();
};

}  // namespace Ferlo
