/*
 * Shows the selected letters as a pill and plays what becomes of the word. SetSelectLetter sets
 * the text and clears the routines, fades and transparency the last outcome left; one of the SetIf
 * methods then plays the new outcome: a found word rises and fades, one found before just fades, a
 * wrong one shakes, an extra word flies to its button. What rises or flies is a copy of the text,
 * held in selectTextCopy. While the extra-word button is not showing yet, the copy waits beside an
 * explaining panel until OnContinueBtnClick closes it.
 */
#include "game/Manager/SelectLetter.h"

#include "engine/core/CanvasGroup.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "game/UI/PanelZoom.h"
#include "game/UI/StreakEffect.h"
#include "game/UI/UIAnimation.h"
#include "game/Utils/AccessibilitySettings.h"
#include "game/Utils/PreferenceKeys.h"
#include "game/Utils/Utils.h"

namespace Ferlo {

namespace {

constexpr float FloatUpDistance = 100;
// Seconds until a found word's copy is destroyed; a fade or rise longer than this would be cut
// off.
constexpr float CopyLifetime = 0.3f;
constexpr float FlightTime = 1.2f;
constexpr int FlightPathResolution = 10;
constexpr float MaskAlpha = 0.5f;

}  // namespace

void SelectLetter::SetSelectLetter(const std::string& selectedLetters, engine::Color packColor) {
    // A shake in progress ends where it is.
    StopAllRoutines();
    // Fades still running would go on changing the alpha and colour that are set below.
    if (lettersObj) {
        UIAnimation::DestroyAllAnimations(*lettersObj);
    }
    if (bg) {
        UIAnimation::DestroyAllAnimations(bg->GetGameObject());
    }
    if (lettersObj) {
        if (auto* group = lettersObj->GetComponent<engine::CanvasGroup>()) {
            group->SetAlpha(1);
            // With tap to select the pill takes taps: one submits the word.
            group->SetBlocksRaycasts(AccessibilitySettings::TapToSelectOn());
        }
        // Every letter taken back from the keyboard leaves no pill behind.
        lettersObj->SetActive(!selectedLetters.empty());
    }
    if (selectTxt) {
        // A found or flown word left the original text transparent, with its copy shown instead.
        Utils::SetAlpha(*selectTxt, 1);
        selectTxt->SetText(selectedLetters);
    }
    if (bg) {
        bg->SetColor(packColor);
    }
}

void SelectLetter::OnPointerClick(engine::PointerEventData& /*data*/) {
    if (AccessibilitySettings::TapToSelectOn()) {
        OnTapped.Invoke();
    }
}

void SelectLetter::SetIfFound() {
    FadeOutBg();
    FadeInLetterText();
}

void SelectLetter::SetIfHasFound() {
    FadeOutLetterTxt();
}

void SelectLetter::SetIfWrong() {
    // The shake ends by fading the pill out; a new selection stops the routine before it gets that
    // far.
    StartRoutine(DoShake());
}

void SelectLetter::SetIfIsExtraWord(engine::RectTransform& animateTo) {
    FadeOutBg();
    FadeLetterTxtTo(animateTo);
}

void SelectLetter::OnContinueBtnClick() {
    if (hintFindExtraWordTEXT) {
        DoTranHiding(*hintFindExtraWordTEXT);
    }
}

void SelectLetter::FadeOutBg() {
    if (!bg) {
        return;
    }
    engine::Color colour = bg->Color();
    UIAnimation& fade = UIAnimation::Color(*bg, colour, colour.WithAlpha(0), FadeAnimTime);
    fade.style = UIAnimation::Style::Linear;
    fade.OnAnimationFinished = nullptr;
    fade.Play(false);
}

void SelectLetter::FadeOutLetterTxt() {
    if (!lettersObj) {
        return;
    }
    UIAnimation& fade = UIAnimation::Alpha(*lettersObj, 0, FadeAnimTime);
    fade.style = UIAnimation::Style::Linear;
    fade.OnAnimationFinished = nullptr;
    fade.Play(false);
}

void SelectLetter::FadeInLetterText() {
    if (!selectTxt) {
        return;
    }
    engine::Log::Info("choosedLettersText: " + selectTxt->GetText());
    // The copy has to be made before the original goes transparent, because it takes over the
    // original's current colour, alpha included.
    engine::Text* copy = GetCopyedTxtComponent();
    selectTextCopy = copy;
    Utils::SetAlpha(*selectTxt, 0);
    if (!copy) {
        return;
    }
    engine::Color colour = copy->Color();
    UIAnimation& fade = UIAnimation::Color(*copy, colour, colour.WithAlpha(0), FadeAnimTime);
    fade.style = UIAnimation::Style::EaseOut;
    fade.Play(false);
    engine::RectTransform& rect = copy->Transform();
    float y = rect.AnchoredPosition().y;
    UIAnimation& rise = UIAnimation::PositionY(rect, y, y + FloatUpDistance, FadeAnimTime);
    rise.style = UIAnimation::Style::EaseOut;
    rise.Play(false);
    DelayDestroy(*copy);
}

void SelectLetter::DelayDestroy(engine::Text& copy) {
    // Run by the copy itself, so that the next word stopping the pill's routines leaves it alone.
    engine::Handle<engine::GameObject> target = &copy.GetGameObject();
    copy.Invoke(CopyLifetime, [target] {
        if (engine::GameObject* o = target.Get()) {
            o->GetScene().Destroy(o);
        }
    });
}

// Four swings and a return to the middle, each waiting for the one before, so the fade starts
// after five times ShakeAnimTime.
engine::Routine SelectLetter::DoShake() {
    ShakeLeft(ShakeAnimTime);
    co_await engine::Wait{ShakeAnimTime};
    ShakeRight(ShakeAnimTime);
    co_await engine::Wait{ShakeAnimTime};
    ShakeLeft(ShakeAnimTime);
    co_await engine::Wait{ShakeAnimTime};
    ShakeRight(ShakeAnimTime);
    co_await engine::Wait{ShakeAnimTime};
    MovePillTo(0, ShakeAnimTime);
    co_await engine::Wait{ShakeAnimTime};
    FadeOutLetterTxt();
}

void SelectLetter::ShakeLeft(float duration) {
    // ShakeTimes serves as the distance of a swing here, not as a number of swings.
    MovePillTo(-float(ShakeTimes), duration);
}

void SelectLetter::ShakeRight(float duration) {
    MovePillTo(float(ShakeTimes), duration);
}

void SelectLetter::MovePillTo(float x, float duration) {
    if (!lettersObj) {
        return;
    }
    UIAnimation& move = UIAnimation::PositionX(lettersObj->Transform(), x, duration);
    move.style = UIAnimation::Style::Linear;
    move.OnAnimationFinished = nullptr;
    move.Play(false);
}

engine::Text* SelectLetter::GetCopyedTxtComponent() {
    if (!selectTxt) {
        return nullptr;
    }
    engine::GameObject& original = selectTxt->GetGameObject();
    engine::GameObject& made = GetScene().Instantiate(original, &GetGameObject());
    made.SetActive(true);
    // The copy hangs under this object, not under the original's parent, so it is moved to where
    // the original stands.
    made.Transform().SetPosition(original.Transform().Position());
    auto* copy = made.GetComponent<engine::Text>();
    if (!copy) {
        engine::Log::Error("[SelectLetter] the chosen-letters text was not built as a text");
        GetScene().Destroy(&made);
        return nullptr;
    }
    // The clone comes from the text's template: give it what the pill shows now.
    copy->SetText(selectTxt->GetText());
    copy->SetColor(selectTxt->Color());
    auto& fitter = made.AddComponent<engine::ContentSizeFitter>();
    fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    engine::Log::Info("复制单词： " + copy->GetText());
    return copy;
}

void SelectLetter::FadeLetterTxtTo(engine::RectTransform& animateTo) {
    // Only one extra word is kept waiting or flying; a new one replaces the copy before it.
    if (engine::Text* earlier = selectTextCopy.Get()) {
        GetScene().Destroy(&earlier->GetGameObject());
    }
    selectTextCopy = GetCopyedTxtComponent();
    if (extraBtn && extraBtn->GetGameObject().ActiveInHierarchy()) {
        ExtraWordFly(animateTo);
        return;
    }
    // The player meets extra words for the first time: explain them, then fly the word once they go on.
    if (hintFindExtraWordTEXT) {
        PlaceBesideWaitingWord(*hintFindExtraWordTEXT);
        DoTranShowing(*hintFindExtraWordTEXT);
    }
    // Stored as soon as the explanation is due, without waiting for the player to continue.
    GetScene().Service<engine::Preferences>().SetInt(PreferenceKeys::ExtraWordGuide, 1);
}

void SelectLetter::PlaceBesideWaitingWord(engine::RectTransform& panel) const {
    const engine::Text* waiting = selectTextCopy ? selectTextCopy.Get() : selectTxt.Get();
    engine::RectTransform* parent = panel.Parent();
    if (!waiting || !parent) {
        return;
    }
    // In the panel's parent's units, where the panel's own position is (its zoom has not begun yet).
    const engine::RectTransform& word = waiting->Transform();
    const float wordTop = parent->ScreenToLocal(word.LocalToScreen({0, word.GetRect().YMax()})).y;
    const float wordBottom = parent->ScreenToLocal(word.LocalToScreen({0, word.GetRect().YMin()})).y;
    const engine::Rect& own = panel.GetRect();
    const float y = panel.LocalPosition().y;
    // Above the word when the panel fits there, else below it.
    float shift = wordTop + WaitingWordGap - (y + own.YMin());
    // If the parent ends at 400, that 420 is too high. With the word's bottom at 60 the shift
    // becomes 60 - 20 - 150 = -110, which puts the panel's top at 40.
    if (y + own.YMax() + shift > parent->GetRect().YMax()) {
        shift = wordBottom - WaitingWordGap - (y + own.YMax());
    }
    // The shift is a plain difference, so it can be added to the anchored position although it was
    // worked out from the local one.
    panel.SetAnchoredPosition(panel.AnchoredPosition() + engine::Vector2{0, shift});
}

void SelectLetter::ExtraWordFly(engine::RectTransform& animateTo) {
    if (selectTxt) {
        Utils::SetAlpha(*selectTxt, 0);
    }
    engine::Text* copy = selectTextCopy.Get();
    // With no copy to fly, the button still appears, as it would on landing.
    if (!copy) {
        ShowExtraButton();
        return;
    }
    // The path runs in local coordinates and the copy is a child of this object, so the target is
    // converted into this object's space.
    engine::Vector2 t = Utils::SwitchToRectSpace(animateTo, Transform());
    engine::Vector2 end = t + flyTargetOffset;
    engine::Handle<engine::GameObject> flying = &copy->GetGameObject();
    engine::Tweens::Path(copy->Transform(), {engine::Vector3(flyPathPoint), engine::Vector3(end)},
                         AccessibilitySettings::MotionTime(FlightTime), engine::PathType::CatmullRom,
                         engine::PathMode::Local, FlightPathResolution)
        .SetEase(engine::Ease::InQuad)
        .SetLink(*this)
        .OnComplete([this, flying] {
            ShowExtraButton();
            if (engine::GameObject* o = flying.Get()) {
                GetScene().Destroy(o);
            }
        });
}

void SelectLetter::ShowExtraButton() {
    if (extraBtn) {
        extraBtn->GetGameObject().SetActive(true);
    }
}

void SelectLetter::DoTranShowing(engine::RectTransform& tran) {
    if (mask) {
        mask->GetGameObject().SetActive(true);
        // A fade left from an earlier hiding would otherwise work against the alpha set below.
        engine::Tweens::KillTweensOf(mask->GetGameObject());
        mask->SetRaycastTarget(true);
        Utils::SetAlpha(*mask, MaskAlpha);
    }
    if (StreakEffect::StreakRunning()) {
        StreakEffect::SetActive(false);
    }
    PanelZoom::In(tran);
}

void SelectLetter::DoTranHiding(engine::RectTransform& tran) {
    engine::TweenHandle zoom = PanelZoom::Out(tran);
    if (mask) {
        PanelZoom::MaskOut(*mask);
    }
    if (StreakEffect::StreakRunning()) {
        StreakEffect::SetActive(true);
    }
    engine::Handle<engine::GameObject> panel = &tran.GetGameObject();
    // The word leaves only once the panel has zoomed out. The target given to FadeLetterTxtTo was
    // not kept, so the flight goes to extraBtn, which ShowExtraButton switches on when the word
    // lands; later extra words then skip the panel while that button is showing.
    zoom.SetLink(*this).OnComplete([this, panel] {
        if (panel) {
            panel->SetActive(false);
        }
        if (extraBtn) {
            ExtraWordFly(*extraBtn);
        }
    });
}

}  // namespace Ferlo
