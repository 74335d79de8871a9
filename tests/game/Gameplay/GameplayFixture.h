#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDirectory.h"
#include "game/Manager/ExtraWordBtn.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/Grid.h"
#include "game/Manager/LettersCircle.h"
#include "game/Manager/SelectLetter.h"
#include "game/Manager/WordBoardList.h"
#include "game/Popup/Popup.h"
#include "game/Utils/LoadedScene.h"
#include "scene/GameScreen.h"

namespace Ferlo {

class InfoBanner;
class ScreensManager;

// A word of a test level: its place on the grid (ignored on list levels) and the letters carrying coins.
struct TestWord {
    std::string word;
    bool vertical = false;
    int row = 0;
    int col = 0;
    std::vector<int> coins = {};
};

// A grid level when rows > 0, else a list level.
struct TestLevel {
    std::string letters;
    std::vector<TestWord> words;
    int rows = 0;
    int cols = 0;
    // The id written into the file; empty: the level's number over the whole catalogue.
    std::string id = {};
};

struct TestChapter {
    std::string title;
    int awardedCoins = 0;
    std::vector<TestLevel> levels;
};

struct TestPack {
    std::string title;
    std::vector<TestChapter> chapters;
};

// A popup that remembers what it was opened with and can be closed by the test.
class RecordingPopup : public Popup {
  public:
    std::vector<std::vector<std::any>> openings;

    void OnShowing(const std::vector<std::any>& inData) override { openings.push_back(inData); }
};

// The game screen built by the game's own scene functions (the puzzle screen, the gameplay controller, the
// themes and the ads, with ads that load at once) inside a screen manager with a home screen, a popup manager
// whose popups record their openings, the save store, a banner and a bare coin counter; the content is
// written by the test into a resource folder, and the game's data directory outlives restarts.
class GameplayFixture : public testing::Test {
  protected:
    // 3 x 3: SEA, ATE and TEA across rows 0 to 2, SAT down column 0 (its letters all belong to the across
    // words). Letter 2 of ATE carries a coin.
    static TestLevel CrossLevel();
    // A list level of three words.
    static TestLevel ListLevel();
    // A list level on STARE with words of three, four and five letters.
    static TestLevel StreakLevel();
    // Pack "Sun": chapter "One" (award 2) with levels 1 Cross, 2 List, 3 Streak; chapter "Two" (award 5) with
    // level 4 Cross.
    static std::vector<TestPack> StandardPacks();

    static constexpr const char* ValidWords =
        "sea\nate\ntea\nsat\neat\neta\nset\nseat\nteas\nrat\nare\ntear\nstare\nart\ntar\nstar\nrats\n";

    GameplayFixture();
    ~GameplayFixture() override;

    // Writes the catalogue, the level files (level N of the whole catalogue has id N) and the word list.
    void WriteContent(const std::vector<TestPack>& packs, const std::string& words = ValidWords);
    // Builds the game on the content and waits for the word list; told not to, it returns before the first
    // frame (the word list cannot have arrived yet).
    void Start(bool waitForWords = true);
    // An orderly quit (the save store writes), then the same game started again on the same data.
    void Restart();

    // Long enough for any screen transition to end.
    static constexpr float ScreenSwitchTime = 1;

    // Begins a level, shows the game screen (if it is not current) and lets the level's first frame run.
    void Begin(int gameLevelNumber);
    // Presses on the first letter of the word on the wheel, slides over the others in order, releases.
    void Swipe(const std::string& word);
    void TapCell(int row, int col);
    void TapHint(scene::GameScreen::HintKind kind);
    void StepSeconds(float seconds) { h().StepSeconds(seconds); }

    engine::Harness& h() { return *run->harness; }
    GamePlayController& Controller() { return *run->controller; }
    const scene::GameScreen& Screen() const { return run->screen; }
    SavedLevelData& State() { return *Controller().CurrentActiveLevel->levelSaveData; }
    const WordInfo& Word(const std::string& text);
    GridBlock* Cell(int row, int col);
    // The flying letters now under the grid board, in creation order.
    std::vector<std::string> FlyingLetters();
    RecordingPopup& Popup(const std::string& id);
    std::string CurrentScreen();
    const std::filesystem::path& DataDirectory() const { return dataDirectory.Path(); }

    engine::TempDirectory content{"lw-gameplay-content"};
    engine::TempDirectory dataDirectory{"lw-gameplay-data"};

  private:
    struct Run {
        std::unique_ptr<engine::Harness> harness;
        std::optional<LoadedScene::Scope> scope;
        scene::GameScreen screen;
        GamePlayController* controller = nullptr;
        std::vector<std::pair<std::string, RecordingPopup*>> popups;
        ScreensManager* screens = nullptr;
    };

    void Build(Run& game);
    void AddPopups(Run& game, engine::GameObject& layer);
    InfoBanner& AddBanner(engine::GameObject& screen);

    std::unique_ptr<Run> run;
};

}  // namespace Ferlo
