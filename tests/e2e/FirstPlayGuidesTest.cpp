#include <algorithm>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/core/CanvasGroup.h"
#include "engine/fx/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/testing/TempDirectory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Effect/HintEffect.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/Grid.h"
#include "game/Manager/GridBlock.h"
#include "game/Manager/InfoBanner.h"
#include "game/Manager/LettersCircle.h"
#include "game/Manager/LevelFinishPop.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "game/UI/ChapterUI.h"
#include "game/UI/LetterBox.h"
#include "game/UI/LevelPrev.h"
#include "game/UI/ScreensManager.h"
#include "scene/GameScreen.h"

namespace e2e {
namespace {

using engine::Vector2;
using Ferlo::GamePlayController;

// A brand-new player taught by the first four levels, through pointer input only: swiping, shuffling and the
// two hints, each once.
class FirstPlayGuidesTest : public GameSceneFixture {
  protected:
    GamePlayController& Controller() { return *GamePlayController::Instance(); }
    Ferlo::LettersCircle& Wheel() { return *Controller().lettersWheel; }
    Ferlo::HintEffect& Tutorial() { return *Wheel().hintFly; }
    int LevelNumber() { return Controller().CurrentActiveLevel->levelData->GameLevelNumber; }
    int Preference(const char* key) { return h->GetScene().Service<engine::Preferences>().GetInt(key, 0); }
    static bool Shown(const engine::Handle<engine::GameObject>& object) {
        return object && object->ActiveInHierarchy();
    }
    bool ShownButton(engine::Button* button) { return button && button->GetGameObject().ActiveInHierarchy(); }
    const scene::GameScreen& Game() { return game->Game(); }
    bool ShuffleShown() { return Shown(Wheel().shuffleBtn_Bg) && Shown(Wheel().shuffleIcon); }

    // What the banner reads, once it stands at full height; empty while it is hidden or shrunk.
    std::string BannerLine() {
        Ferlo::InfoBanner* banner = Controller().infoBanner.Get();
        if (!banner || !banner->GetGameObject().ActiveInHierarchy() ||
            banner->Transform().LocalScale().y < 0.999f) {
            return {};
        }
        return banner->info->GetText();
    }

    // Starts the game on `data` and presses play on the home screen.
    void StartAndPlay(const std::filesystem::path& data = {}) {
        Start(data);
        h->StepSeconds(1);
        h->Tap(game->ScreenParts().playButton->GetGameObject());
        h->Step();
    }

    // The wheel letters the finger reaches over the next `seconds`, in order, each new arrival once.
    std::vector<size_t> FingerVisits(float seconds) {
        std::vector<size_t> visits;
        for (float t = 0; t < seconds; t += engine::Harness::FrameTime) {
            const Vector2 at = Wheel().finger->Transform().LocalPosition().XY();
            for (size_t i = 0; i < Wheel().letterUIs.size(); ++i) {
                const Vector2 letter = Wheel().letterUIs[i]->Transform().LocalPosition().XY();
                // Within a frame's travel of the letter: the finger may have left it already.
                if (Vector2::Distance(at, letter) < 20 && (visits.empty() || visits.back() != i)) {
                    visits.push_back(i);
                }
            }
            h->Step();
        }
        return visits;
    }
    static std::vector<size_t> FirstThree(std::vector<size_t> visits) {
        visits.resize(std::min<size_t>(visits.size(), 3));
        return visits;
    }

    std::vector<Vector2> LetterPositions() {
        std::vector<Vector2> positions;
        for (const auto& letter : Wheel().letterUIs) {
            positions.push_back(letter->Transform().AnchoredPosition());
        }
        return positions;
    }
    // The letters stand in level order: letter i at the circle's place i.
    bool InLevelOrder() {
        const std::vector<Vector2> order = Wheel().CalculateLetterPositions(int(Wheel().letterUIs.size()));
        const std::vector<Vector2> positions = LetterPositions();
        for (size_t i = 0; i < positions.size(); ++i) {
            if (Vector2::Distance(positions[i], order[i]) > 0.5f) {
                return false;
            }
        }
        return true;
    }

    // Hidden cells of the board, and those of them carrying a coin.
    struct Hidden {
        int cells = 0;
        int coins = 0;
    };
    Hidden HiddenCells() {
        Hidden hidden;
        const auto& grid = Controller().CurrentActiveLevel->levelSaveData->characterGrid;
        const auto& cells = Controller().wordBoardGrid->wordBoardCells;
        for (size_t r = 0; r < grid.size(); ++r) {
            for (size_t c = 0; c < grid[r].size(); ++c) {
                const Ferlo::GridBlock* cell =
                    r < cells.size() && c < cells[r].size() ? cells[r][c] : nullptr;
                if (cell && grid[r][c] == u' ') {
                    ++hidden.cells;
                    hidden.coins += cell->HasCoin ? 1 : 0;
                }
            }
        }
        return hidden;
    }

    // The level just completed: its popup, then the next level.
    void GoOn() {
        ASSERT_TRUE(StepUntil([this] { return game->ScreenParts().levelComplete->IsShowing(); }, 3));
        h->StepSeconds(4);
        h->Tap(*game->PlayNextButton());
        h->Step();
    }
    void CompleteAndGoOn() {
        FormAllWords();
        GoOn();
    }

    // Waits for the tutorial's icon, taps it, and checks the hint it gives: `letters` cells revealed, and no
    // coin taken (the coins on those cells are paid as any revealed coin is).
    void TakeTheFreeHint(const engine::Handle<engine::GameObject>& icon, const char* guided, int letters) {
        ASSERT_TRUE(StepUntil([&] { return Shown(icon); }, 4)) << "the icon never showed";
        const Hidden before = HiddenCells();
        const int coins = Controller().Coins;
        h->Tap(*icon);
        EXPECT_EQ(Preference(guided), 1);
        h->StepSeconds(0.5f);
        // A second tap while the icon is on its way gives nothing more.
        h->Tap(*icon);
        h->StepSeconds(1);
        const Hidden after = HiddenCells();
        EXPECT_EQ(before.cells - after.cells, std::min(letters, before.cells));
        EXPECT_EQ(Controller().Coins, coins + 10 * (before.coins - after.coins));
        ASSERT_TRUE(StepUntil([this] { return !Shown(&Tutorial().GetGameObject()); }, 4))
            << "the tutorial never ended";
        EXPECT_FALSE(Shown(Tutorial().mask.Get() ? &Tutorial().mask->GetGameObject() : nullptr));
    }

    // From the home screen through the pack and level lists to the level with this number (first chapter).
    void OpenFromLevelList(int number) {
        h->Tap(game->ScreenParts().levelsButton->GetGameObject());
        h->StepSeconds(1);
        // The first chapter's row is the first one shown.
        Ferlo::ChapterUI* first = nullptr;
        for (Ferlo::ChapterUI* row : h->GetScene().FindObjectsOfType<Ferlo::ChapterUI>()) {
            if (row->GetGameObject().ActiveInHierarchy() && !first) {
                first = row;
            }
        }
        ASSERT_NE(first, nullptr);
        h->Tap(first->GetGameObject());
        h->StepSeconds(1);
        for (Ferlo::LevelPrev* tile : h->GetScene().FindObjectsOfType<Ferlo::LevelPrev>()) {
            if (tile->GetGameObject().ActiveInHierarchy() &&
                tile->titleText->GetText() == "LEVEL " + std::to_string(number)) {
                h->Tap(tile->GetGameObject());
                h->StepSeconds(1);
                return;
            }
        }
        FAIL() << "no tile for level " << number;
    }

    // Nothing of any guide is on the game screen, and every button the guides introduce is there.
    void ExpectNoGuide() {
        EXPECT_FALSE(Shown(Wheel().maskForLevel_1));
        EXPECT_FALSE(Shown(Wheel().maskForLevel_2));
        EXPECT_FALSE(Shown(Wheel().shuffleBtnMask));
        EXPECT_FALSE(Shown(Wheel().finger));
        EXPECT_FALSE(Shown(&Tutorial().GetGameObject()));
        EXPECT_EQ(BannerLine(), "");
        EXPECT_TRUE(ShuffleShown());
        EXPECT_TRUE(ShownButton(Game().hints[scene::GameScreen::Single].button));
        EXPECT_TRUE(ShownButton(Game().hints[scene::GameScreen::Multiple].button));
    }
};

TEST_F(FirstPlayGuidesTest, ANewPlayerIsTaughtEachSkillOnceThroughTheFirstFourLevels) {
    engine::TempDirectory home("lw-guides");
    const std::filesystem::path data = home.Path() / "data";
    StartAndPlay(data);

    // Level 1: the wheel alone is bright, its letters in level order; the banner and the finger show "WON".
    ASSERT_EQ(LevelNumber(), 1);
    EXPECT_TRUE(Shown(Wheel().maskForLevel_1));
    EXPECT_FALSE(ShuffleShown());
    EXPECT_FALSE(ShownButton(Game().hints[scene::GameScreen::Single].button));
    EXPECT_FALSE(ShownButton(Game().hints[scene::GameScreen::Multiple].button));
    EXPECT_FALSE(ShownButton(Game().wheel.extraWordButton));
    EXPECT_TRUE(InLevelOrder());
    EXPECT_EQ(FirstThree(FingerVisits(1.3f)), (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(BannerLine(), "Swipe the word WON");
    // The buttons beside the wheel are under the mask.
    h->Tap(Game().foundWordsButton->GetGameObject());
    h->StepSeconds(0.5f);
    EXPECT_FALSE(Ferlo::PopsManager::Instance()->GetPopById(Ferlo::PopupIds::FoundWords)->IsShowing());

    // Each guide word moves the guide on to the next; the guide counts as done from the first one.
    Form("WON");
    EXPECT_EQ(Preference("swipeGuided"), 1);
    EXPECT_TRUE(Wheel().swipeGuiding);
    EXPECT_EQ(FirstThree(FingerVisits(1.9f)), (std::vector<size_t>{1, 0, 2}));
    EXPECT_EQ(BannerLine(), "Swipe the word OWN ");
    EXPECT_FALSE(ShuffleShown()) << "the shuffle button waits for its own guide";
    Form("OWN");
    EXPECT_EQ(FirstThree(FingerVisits(1.9f)), (std::vector<size_t>{2, 1, 0}));
    EXPECT_EQ(BannerLine(), "Swipe the word NOW ");
    Form("NOW");
    EXPECT_FALSE(Wheel().swipeGuiding);
    CompleteAndGoOn();

    // Level 2: only the button over the shuffle button takes a press.
    ASSERT_EQ(LevelNumber(), 2);
    EXPECT_FALSE(Shown(Wheel().maskForLevel_1));
    EXPECT_TRUE(Shown(Wheel().maskForLevel_2));
    h->Step();
    ASSERT_TRUE(Shown(Wheel().shuffleBtnMask));
    EXPECT_LT(Vector2::Distance(engine::Harness::CenterOf(*Wheel().shuffleBtnMask),
                                engine::Harness::CenterOf(*Wheel().shuffleIcon)),
              1.0f);
    EXPECT_FALSE(ShuffleShown());
    // Once the level-complete popup has gone, only the mask is in the way.
    h->StepSeconds(1);
    EXPECT_EQ(BannerLine(), "Click this button to shuffle the letter.");
    const std::string firstWord = Controller().CurrentActiveLevel->levelData->Words().front().Word;
    Form(firstWord);
    h->Tap(Game().foundWordsButton->GetGameObject());
    h->StepSeconds(0.5f);
    EXPECT_TRUE(Controller().CurrentActiveLevel->levelSaveData->foundWords.empty())
        << "the wheel took a word";
    EXPECT_FALSE(Ferlo::PopsManager::Instance()->GetPopById(Ferlo::PopupIds::FoundWords)->IsShowing());
    const std::vector<Vector2> before = LetterPositions();
    h->Tap(*Wheel().shuffleBtnMask);
    h->StepSeconds(0.8f);
    EXPECT_FALSE(Shown(Wheel().maskForLevel_2));
    EXPECT_FALSE(Shown(Wheel().shuffleBtnMask));
    EXPECT_TRUE(ShuffleShown());
    EXPECT_NE(LetterPositions(), before);
    EXPECT_EQ(Preference("shuffleGuided"), 1);
    EXPECT_EQ(BannerLine(), "");
    // From now on the wheel and the buttons take presses again, and the shuffle button stays.
    for (const Ferlo::WordInfo& word : Controller().CurrentActiveLevel->levelData->Words()) {
        if (!Controller().CurrentActiveLevel->levelSaveData->IsFound(word.Word)) {
            Form(word.Word);
            h->StepSeconds(0.3f);
            EXPECT_TRUE(ShuffleShown()) << "after " << word.Word;
        }
    }
    EXPECT_EQ(Controller().LastCompletedLevelNumber, 2);
    GoOn();

    // Level 3: the single-hint tutorial takes every touch until its icon is tapped; the hint is free.
    ASSERT_EQ(LevelNumber(), 3);
    EXPECT_TRUE(Shown(&Tutorial().GetGameObject()));
    EXPECT_EQ(Tutorial().hintType, Ferlo::HintEffect::SingleType);
    EXPECT_FALSE(ShownButton(Game().hints[scene::GameScreen::Single].button));
    EXPECT_FALSE(ShownButton(Game().hints[scene::GameScreen::Multiple].button));
    h->StepSeconds(1);
    Form(Controller().CurrentActiveLevel->levelData->Words().front().Word);
    EXPECT_TRUE(Controller().CurrentActiveLevel->levelSaveData->foundWords.empty())
        << "the wheel took a word";
    TakeTheFreeHint(Tutorial().singleHintImg, "singleHintGuided", 1);
    EXPECT_TRUE(ShownButton(Game().hints[scene::GameScreen::Single].button));
    EXPECT_FALSE(ShownButton(Game().hints[scene::GameScreen::Multiple].button));
    CompleteAndGoOn();

    // Level 4: the multiple-hint tutorial, likewise.
    ASSERT_EQ(LevelNumber(), 4);
    EXPECT_EQ(Tutorial().hintType, Ferlo::HintEffect::MultipleType);
    EXPECT_TRUE(ShownButton(Game().hints[scene::GameScreen::Single].button));
    EXPECT_FALSE(ShownButton(Game().hints[scene::GameScreen::Multiple].button));
    TakeTheFreeHint(Tutorial().mutilpleHintImg, "mutipleHintGuided", 5);
    EXPECT_TRUE(ShownButton(Game().hints[scene::GameScreen::Multiple].button));
    CompleteAndGoOn();

    // Level 5 teaches nothing: the top bar fades in over a second.
    ASSERT_EQ(LevelNumber(), 5);
    auto* bar = h->Find("Canvas/TopBar/SafeArea/Bar").GetComponent<engine::CanvasGroup>();
    ASSERT_NE(bar, nullptr);
    EXPECT_LT(bar->Alpha(), 0.2f);
    h->StepSeconds(0.5f);
    EXPECT_GT(bar->Alpha(), 0.2f);
    EXPECT_LT(bar->Alpha(), 0.8f);
    h->StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(bar->Alpha(), 1);
    ExpectNoGuide();
    // Level 6: the letters start shuffled (seeded, so the same shuffle every run), and the shuffle button
    // comes back after every word.
    h->GetScene().Service<engine::Random>().Seed(6);
    CompleteAndGoOn();
    ASSERT_EQ(LevelNumber(), 6);
    EXPECT_FALSE(InLevelOrder());
    ExpectNoGuide();
    h->StepSeconds(1);
    for (const Ferlo::WordInfo& word : Controller().CurrentActiveLevel->levelData->Words()) {
        if (!Controller().CurrentActiveLevel->levelSaveData->IsFound(word.Word)) {
            Form(word.Word);
            h->StepSeconds(0.3f);
            EXPECT_TRUE(ShuffleShown()) << "after " << word.Word;
        }
    }
    EXPECT_EQ(Controller().LastCompletedLevelNumber, 6);

    // After a restart no guide runs again, not even on the levels that taught.
    Quit();
    h = std::make_unique<engine::Harness>();
    Start(data);
    h->StepSeconds(1);
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        OpenFromLevelList(number);
        ASSERT_EQ(LevelNumber(), number);
        ExpectNoGuide();
        h->PressBack();
        h->StepSeconds(1);
    }
}

// The guide words in another order: each release points the guide at the first word not yet swiped.
TEST_F(FirstPlayGuidesTest, OwnFirstMovesTheGuideToWon) {
    StartAndPlay();
    h->StepSeconds(1);
    Form("OWN");
    EXPECT_EQ(FirstThree(FingerVisits(1.3f)), (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(BannerLine(), "Swipe the word WON ");
    EXPECT_EQ(Wheel().guidedWords, (std::vector<std::string>{"WON", "NOW"}));
    EXPECT_TRUE(Wheel().swipeGuiding);
}

// "NOW" ends the guide even first: the line and the finger for "WON" come, but the next release changes
// nothing and the finger goes for good with the next letter pressed.
TEST_F(FirstPlayGuidesTest, NowFirstEndsTheGuideAfterShowingWon) {
    StartAndPlay();
    h->StepSeconds(1);
    Form("NOW");
    h->StepSeconds(1.1f);
    EXPECT_EQ(BannerLine(), "Swipe the word WON ");
    EXPECT_TRUE(Shown(Wheel().finger));
    EXPECT_FALSE(Wheel().swipeGuiding);
    EXPECT_EQ(Preference("swipeGuided"), 1);
    Form("WON");
    h->StepSeconds(1.1f);
    EXPECT_EQ(BannerLine(), "Swipe the word WON ");
    EXPECT_EQ(Wheel().guidedWords, (std::vector<std::string>{"WON", "OWN"}));
    EXPECT_FALSE(Shown(Wheel().finger));
}

// Any other release brings the finger back to the start of its loop; nothing is stored.
TEST_F(FirstPlayGuidesTest, ANonGuideWordRestartsTheFingerLoop) {
    StartAndPlay();
    h->StepSeconds(1.5f);
    Form("NO");
    EXPECT_TRUE(Shown(Wheel().finger));
    h->Step();
    EXPECT_EQ(FirstThree(FingerVisits(1.3f)), (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(Wheel().guidedWords.size(), 3u);
    EXPECT_FALSE(Wheel().swipeGuiding);
    EXPECT_FALSE(h->GetScene().Service<engine::Preferences>().HasKey("swipeGuided"));
    EXPECT_EQ(BannerLine(), "Swipe the word WON");
}

}  // namespace
}  // namespace e2e
