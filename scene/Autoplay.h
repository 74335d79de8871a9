#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace scene {

// Plays the game as a finger would: from the home screen it presses play, then for each level does what a
// first-play guide asks, presses on the first letter of every target word still hidden, drags across its
// letters in order and lifts; it also forms one extra word where the letters allow one, and buys a single
// hint every few levels. Every press, move and release goes into the scene's pointer input, so the game sees
// nothing it would not see from a player; with byKeyboard the words are typed instead. A daily gift offered
// at the start is taken first, by tapping a box. After each completed level it reports, and on the
// level-complete popup it presses the play-next button.
class Autoplay : public engine::Component {
  public:
    struct LevelReport {
        int levelNumber = 0;
        int wordsFound = 0;  // target words on the board
        int extraWords = 0;
        int coins = 0;
    };

    // Configured.
    int levelsToPlay = 1;
    // Form words by typing their letters and pressing Enter, as a keyboard player does, instead of dragging.
    bool byKeyboard = false;
    // A single hint on every this many levels (0: never).
    int hintEveryLevels = 3;
    // Game seconds a level may take before the run gives up.
    float levelTimeout = 90;
    engine::Handle<engine::GameObject> playNextButton;
    std::function<void(const LevelReport&)> onLevelPlayed;

    bool Finished() const { return finished; }
    // Empty while running and after a run that completed every level.
    const std::string& Failure() const { return failure; }

  protected:
    void Start() override;

  private:
    engine::Routine Play();
    engine::Routine PlayLevel(int index);
    engine::Routine FormWord(std::string word);
    // Taps the first box of the daily gift when it is offered, and waits until the gift has arrived.
    engine::Routine TakeDailyGift();
    // Gets out of the way what may cover the board: an ad, the extra-word explanation, a second dialog.
    engine::Routine ClearInterruptions();
    // Does what a first-play guide over the wheel asks: the shuffle guide's button, a hint tutorial's icon.
    engine::Routine PassGuides();
    engine::Routine Tap(engine::Vector2 screen);
    engine::Routine Drag(std::vector<engine::Vector2> points);
    // The word's letter keys, a frame each, then Enter.
    engine::Routine TypeWord(std::string word);
    // Waits until `done` holds or `seconds` pass; false on the time running out.
    engine::Routine WaitFor(std::function<bool()> done, float seconds, bool* ok);

    void Fail(std::string why);

    bool finished = false;
    std::string failure;
};

}  // namespace scene
