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

// The letter wheel: the level's letters evenly spaced on a circle around the centre of its rectangle. A
// finger pressed on the wheel and dragged across letters selects them in order (sliding back onto the
// previous letter takes the last one off); lifting it hands the word to whoever listens. The selection line
// follows the letters. The shuffle button moves the letters to new places on the circle.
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
    engine::Handle<engine::GameObject> finger;            // the swipe guide's finger
    engine::Handle<engine::GameObject> waterWaves;        // ripple played when shuffling
    engine::Handle<engine::GameObject> letterWaterWaves;  // shown while the shuffle button is held
    engine::Handle<engine::GameObject> edgeDots;          // dots at the rim
    // The word-streak effects of the game screen, which take the theme's streak colours with the wheel's.
    std::vector<engine::Handle<engine::ParticleSystem>> streakEffects;

    // Guide progress, read from the preferences at Init.
    bool swipeGuided = false;
    bool swipeGuiding = false;
    bool shuffleGuided = false;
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

  private:
    void ResetLettersWheel();
    void GenerateLetters(const std::string& characters, engine::Color packColor,
                         const std::optional<ScaleInfo>& scaleInfo);
    void UpdateDrag(engine::Vector2 screen);
    void UpdateChoosedLetters(engine::Vector2 p);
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

    // The sound manager's part: the numbered selection sound, and silencing button clicks while a request
    // is refused.
    void PlaySelectSound(int number) const;
    void SetButtonClicksSilenced(bool silenced) const;

    // Where the first-play guides hook in; they do nothing until the guides exist.
    void ShowBtnsByConditions() {}
    void GuideAnmt1() {}
    void ExamineSwipeGuide(const std::string& /*word*/) {}

    std::string levelId;
    engine::Color selectionColor = engine::Color::White();
    engine::RoutineHandle shuffleRoutine;
    // Reused on every pointer move.
    std::vector<engine::Vector2> linePointsBuffer;
};

}  // namespace Ferlo
