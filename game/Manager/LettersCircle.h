#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/PointerEvents.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CallbackList.h"
#include "game/Pool/ObjectPool.h"
#include "game/UI/DrawLine.h"
#include "game/UI/LetterBox.h"
#include "game/UI/UIBaseBehaviour.h"

namespace engine {
class ParticleSystem;
}

namespace Ferlo {

class CurrentLevel;
class HintEffect;
class InfoBanner;

// The letter wheel: the level's letters evenly spaced on a circle around the centre of its rectangle. A
// finger pressed on the wheel and dragged across letters selects them in order (sliding back onto the
// previous letter takes the last one off); lifting it hands the word to whoever listens. The selection line
// follows the letters. The shuffle button moves the letters to new places on the circle. With tap to
// select on, letters can also be tapped one by one (a drag still forms a word), and the keyboard can type,
// take back and submit them.
class LettersCircle : public UIBaseBehaviour,
                      public engine::IPointerDownHandler,
                      public engine::IDragHandler,
                      public engine::IPointerUpHandler {
  public:
    enum class State { Idle = 0, Selecting = 1 };

    // Wheel size and letter scale for one letter count.
    struct ScaleInfo {
        int letterCount = 0;
        float letterScale = 1;
        float rectSize = 0;  // width and height of the wheel's rectangle
    };

    // Configured.
    engine::Handle<DrawLine> line;
    engine::Handle<LetterBox> letterTemplate;
    // A letter is under the finger within this distance of its centre (wheel units).
    float selectThreshold = 60;
    // Continue the line from the last selected letter to the finger.
    bool lineTails = true;
    engine::Color letterColor = engine::Color::Black();
    engine::Color selectLetterColor = engine::Color::White();
    std::vector<ScaleInfo> scaleDatas;
    engine::Handle<engine::GameObject> shuffleBtn_Bg;
    engine::Handle<engine::GameObject> shuffleIcon;
    engine::Handle<InfoBanner> infoBanner;              // the guides' lines
    engine::Handle<engine::GameObject> shuffleBtnMask;  // the shuffle guide's button, over its mask
    engine::Handle<engine::GameObject> maskForLevel_1;
    engine::Handle<engine::GameObject> maskForLevel_2;
    engine::Handle<engine::GameObject> finger;  // the swipe guide's finger, with a graphic
    // Buttons the guides keep hidden until the player has met them.
    engine::Handle<engine::GameObject> extraBtn;
    engine::Handle<engine::GameObject> singleHintBtn;
    engine::Handle<engine::GameObject> mutilHintBtn;
    engine::Handle<HintEffect> hintFly;  // the hint tutorial
    // The hint tutorial's flight in, in the effect's parent's local units, from where the effect appears.
    std::vector<engine::Vector3> hintGuidePath{{-180, 1091, 0}, {-518, 490, 0}, {0, -214, 0}};
    // The play screen's top bar, with a canvas group: faded in at the start of levels without a guide.
    engine::Handle<engine::GameObject> topBar;
    engine::Handle<engine::GameObject> waterWaves;        // ripple played when shuffling
    engine::Handle<engine::GameObject> letterWaterWaves;  // shown while the shuffle button is held
    engine::Handle<engine::GameObject> edgeDots;          // dots at the rim
    // The word-streak effects of the game screen, which take the theme's streak colours with the wheel's.
    std::vector<engine::Handle<engine::ParticleSystem>> streakEffects;

    // Guide progress, read from the preferences at Init; swipeGuiding while the swipe guide goes on within
    // the current play of level "1".
    bool swipeGuided = false;
    bool swipeGuiding = false;
    bool shuffleGuided = false;
    // The swipe guide's words not swiped yet, in the order the guide points at them.
    std::vector<std::string> guidedWords{"WON", "OWN", "NOW"};
    engine::Sequence fingerSeq;

    // Letters added since the finger went down, less those removed; numbers the selection sound.
    int letterCount = 0;
    std::optional<ObjectPool> letterUIPool;
    // The level's letters in the order of its letter string, and the selection in the order selected.
    std::vector<engine::Handle<LetterBox>> letterUIs;
    std::vector<engine::Handle<LetterBox>> selectedLetterUIs;
    State state = State::Idle;
    // A shuffle holds the wheel for its first moments.
    bool isAnimatingLetters = false;

    // The formed word, when the finger is lifted after selecting at least one letter.
    engine::CallbackList<const std::string&> OnWordSelected;
    // The selection's letters after every change, with the colour the wheel shows the selection in (the
    // line's: the level's pack colour, or the theme's once it has been applied), so that a display can show
    // them alike.
    engine::CallbackList<const std::string&, engine::Color> OnSelectedLettersUpdated;

    // Once, when the game starts.
    void Init();
    // At the start of every level.
    void SetupWheel(const CurrentLevel& level);
    // The line and the selected-letter highlights in the theme's colour.
    void SetLineAndLetterColor(engine::Color lineColor);
    // The ripple and rim-dot colours from the theme, and the streak effects' when the theme has them.
    void LoadWaterWaveGrandient();

    // The keyboard's and the tapping player's way to the same selection a drag makes. A letter joins as
    // the first letter of the wheel that shows it and is not selected yet (false when there is none, or the
    // wheel is held); the sounds, the line and the pill follow as for a drag.
    bool TypeLetter(char letter);
    // Takes the last selected letter off; false with nothing selected.
    bool RemoveLastLetter();
    // Hands the selection on as lifting the finger does; nothing happens with nothing selected.
    void SubmitSelection();
    // Drops the selection unsubmitted: the letters, the line and the pill clear and the shuffle button is
    // back (leaving the level, or a tap beside the wheel in tap mode).
    void CancelSelection();
    bool HasSelection() const { return !selectedLetterUIs.empty(); }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    // Bound to the shuffle button: click, press and release.
    void Shruff();
    void OnShruffPressed();
    void OnShreffUp();

    // The entry of scaleDatas for the letter count: an exact match, else the last entry; none when empty.
    std::optional<ScaleInfo> GetScaleInfoData(int count) const;
    // n points on the circle through the rim of the wheel's rectangle: the first at the top, the others
    // following counter-clockwise at equal angles.
    std::vector<engine::Vector2> CalculateLetterPositions(int n) const;
    // The circle's places in a random order, letter 0 always away from where it stands.
    std::vector<engine::Vector2> PickRandomPositionsForLetters();
    // Places the letters: in level order when swipeTempGuided, else shuffled; refused while a finger is down
    // or a shuffle is still holding the wheel.
    void DOShruff(bool animate, bool swipeTempGuided);
    // The selected letters in selection order.
    std::string MakeSelectWord() const;

    // The first-play guides. At every level start: which buttons show, and the level's guide.
    void ShowBtnsByConditions();
    // The swipe guide moves on from a swiped guide word to the first one left.
    void ShowNextGuide(const std::string& word);
    // The finger tracing "WON", "OWN" and "NOW".
    void GuideAnmt1();
    void GuideAnmt2();
    void GuideAnmt3();
    // The hint tutorial's flight in.
    void DoHintGuide();
    // Puts the shuffle guide's button over the shuffle button.
    void DelaySet();
    // Bound to the shuffle guide's button.
    void ShruffMask();

  private:
    void ResetLettersWheel();
    void GenerateLetters(const std::string& characters, engine::Color packColor,
                         const std::optional<ScaleInfo>& scaleInfo);
    void UpdateDrag(engine::Vector2 screen);
    void UpdateChoosedLetters(engine::Vector2 p);
    // Tap to select: a tap on a letter adds it, one on the letter before the last takes the last back, a
    // second tap on the last one submits the word, and one beside the letters drops it.
    void TapLetterAt(engine::Vector2 screen);
    void SelectOne(LetterBox& letter);
    void AddChoosed(LetterBox& letter);
    void DeleteLast();
    void UpdateDrawLine();
    void UpdateDrawLine(engine::Vector2 p);
    // The selected letters' positions in selection order, into `out`.
    void GetChoosedLetterUIPositions(std::vector<engine::Vector2>& out) const;
    void Release();
    void ClearSelectLetters();
    void DelayShruff();
    static void SwapLetters(std::vector<engine::Vector2>& list, int index1, int index2);
    engine::Routine AnimateLettersToPos(std::vector<engine::Vector2> positions);
    void SetLetterColour(LetterBox& letter, engine::Color colour) const;
    void ShowShuffleButton(bool shown);
    bool IsSelected(const LetterBox& letter) const;

    // The sound manager's part: the numbered selection sound.
    void PlaySelectSound(int number) const;

    void StartSwipeGuide();
    void StartShuffleGuide();
    void StartHintGuide(const char* hintType);
    // The hint and shuffle buttons, which a new player meets on levels "2" to "4".
    void HideUnmetButtons();
    void FadeInTopBar();
    // The swipe guide's part of a release on level "1".
    void ExamineSwipeGuide(const std::string& word);
    // What a guide of an earlier level left running (left unfinished, or ended with its line up) goes.
    void EndGuides();
    // Guides of levels the player has completed count as done.
    void PassGuidesByProgress(int lastCompletedLevel);
    // The finger's loop: from letter `from` through `via` to `to`, then back to `from`.
    void FingerLoop(size_t from, size_t via, size_t to, float delay);
    void ShowGuideLine(const std::string& text, float delay);
    bool Preference(const char* key) const;
    void StorePreference(const char* key);

    std::string levelId;
    // The press under way began in tap mode.
    bool tapPress = false;
    engine::Color selectionColor = engine::Color::White();
    engine::RoutineHandle shuffleRoutine;
    // A guide's line is up on the banner.
    bool guideLineShown = false;
    // Reused on every pointer move.
    std::vector<engine::Vector2> linePointsBuffer;
};

}  // namespace Ferlo
