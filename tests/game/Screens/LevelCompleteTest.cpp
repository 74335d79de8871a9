#include <any>
#include <optional>
#include <string>
#include <vector>

#include "GameScreensFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Entity/CurrentLevel.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/CoinManager.h"
#include "game/Manager/LevelFinishPop.h"
#include "game/Popup/PopsManager.h"
#include "game/UI/ScreensManager.h"
#include "scene/ScreensScene.h"

namespace Ferlo {
namespace {

TEST(LevelFinishPopRules, ChapterBarNeverShowsLessThanItsStart) {
    struct Case {
        int finished;
        int total;
        float position;
    };
    for (const Case& c : {Case{0, 10, 0.095f}, Case{1, 10, 0.1855f}, Case{10, 10, 1}, Case{12, 10, 1},
                          Case{-1, 10, 0.095f}, Case{2, 5, 0.457f}}) {
        EXPECT_NEAR(LevelFinishPop::ChapterBarPosition(c.finished, c.total), c.position, 1e-5f)
            << c.finished << " of " << c.total;
    }
}

TEST(LevelFinishPopRules, PointsCountFromOneMoreToTheNewTotal) {
    struct Case {
        int current, awarded;
        float p;
        int shown;
    };
    for (const Case& c : {Case{40, 12, 0, 41}, Case{40, 12, 0.5f, 46}, Case{40, 12, 1, 52}, Case{7, 1, 0, 8},
                          Case{7, 1, 0.6f, 8}, Case{7, 1, 1, 8}}) {
        EXPECT_EQ(LevelFinishPop::PointsAt(c.current, c.awarded, c.p), c.shown)
            << c.current << "+" << c.awarded;
    }
}

// The level-complete popup of the game scene, opened as the gameplay controller opens it, over a level of
// the first chapter (five levels).
class LevelCompleteTest : public GameScreensFixture {
  protected:
    struct Award {
        int level = 1;
        bool replay = false;
        int points = 40;
        int awarded = 12;
        int chapterCoins = 0;
        int extraWords = 0;
        bool lastInGame = false;
        int nextLevel = 0;  // the level after `level` when 0
    };

    LevelFinishPop& Pop() const { return *Parts().levelComplete; }
    std::string CounterText() const { return CoinManager::Instance()->coinsAmount->GetText(); }

    // Opens the popup with coins from 100: the chapter coins first, then one per extra word (a replay pays
    // nothing). Like the controller, it credits them first and has the counter hold them back for the popup.
    void Open(const Award& a) {
        CategoryData& chapter = Controller().PackInfos()[0].categoryDatas[0];
        CurrentLevel level;
        level.packInfo = &Controller().PackInfos()[0];
        level.categoryInfo = &chapter;
        level.levelData = &chapter.LevelDatas[size_t(a.level - 1)];
        const int chapterTo = 100 + a.chapterCoins * 10;
        Controller().Coins = a.replay ? 100 : chapterTo + a.extraWords;
        CoinManager::Instance()->HoldCoins(Controller().Coins - 100);
        CoinManager::Instance()->SetCoinsAmount(Controller().Coins);
        PopsManager::Instance()->ShowPop(
            "level_complete",
            {level, a.replay, a.points, a.awarded, a.chapterCoins, 100, chapterTo, a.extraWords, chapterTo,
             chapterTo + a.extraWords, a.lastInGame, a.nextLevel != 0 ? a.nextLevel : a.level + 1},
            [this](bool cancelled, const std::vector<std::any>* out) {
                closedCancelled = cancelled;
                closedAction = out ? std::any_cast<std::string>(out->at(0)) : "";
            });
    }
    float Bar() const { return Pop().chapterScheduleSlider->Value(); }
    bool Shown(const engine::Text* text) const { return text->GetGameObject().ActiveInHierarchy(); }
    // The coin beside the extra-word line: shown with its line only.
    bool ExtraWordsCoinShown() const {
        return Pop().extraWordsRewardCoinFlag->GetGameObject().ActiveInHierarchy();
    }

    std::optional<bool> closedCancelled;
    std::string closedAction;
};

TEST_F(LevelCompleteTest, FirstLevelOfTheChapterFillsTheBarByOneLevelAfterThePoints) {
    Start();
    Open({.level = 1});
    EXPECT_EQ(Pop().packTitle->GetText(), Controller().PackInfos()[0].packTitle);
    EXPECT_EQ(Pop().ChapterScheduleText->GetText(), "LEVEL 1 / 5");
    EXPECT_EQ(Pop().nextLevelBtnTxt->GetText(), "PLAY LEVEL 2");
    EXPECT_EQ(Pop().pointsTxt->GetText(), "40");
    EXPECT_FALSE(Shown(Pop().extraWordsText.Get()));
    EXPECT_FALSE(ExtraWordsCoinShown());
    EXPECT_NEAR(Bar(), 0.095f, 1e-5f);

    // The show animation and a pause, then 0.5 s of points, then 0.5 s of bar.
    h->StepSeconds(0.55f);
    EXPECT_EQ(Pop().pointsTxt->GetText(), "40");
    h->StepSeconds(0.3f);
    const int midway = std::stoi(Pop().pointsTxt->GetText());
    EXPECT_GT(midway, 41);
    EXPECT_LT(midway, 52);
    EXPECT_NEAR(Bar(), 0.095f, 1e-5f);
    h->StepSeconds(0.3f);
    EXPECT_EQ(Pop().pointsTxt->GetText(), "52");
    EXPECT_GT(Bar(), 0.095f);
    EXPECT_LT(Bar(), 0.276f);
    h->StepSeconds(0.6f);
    EXPECT_NEAR(Bar(), 0.276f, 1e-5f);
    h->StepSeconds(0.5f);
    EXPECT_FALSE(Pop().animationEnumerator);
    EXPECT_EQ(CounterText(), "100");
}

TEST_F(LevelCompleteTest, CoinsFlyFromTheBarEndThenFromTheExtraWordLine) {
    Start();
    Open({.level = 5, .chapterCoins = 2, .extraWords = 3});
    EXPECT_TRUE(Shown(Pop().extraWordsText.Get()));
    EXPECT_TRUE(ExtraWordsCoinShown());
    EXPECT_EQ(Pop().extraWordsText->GetText(), "+ 3 Extra Words");
    // Points and bar take 1.6 s; the chapter coins leave then, the extra-word coins half a second later.
    h->StepSeconds(1.7f);
    EXPECT_NEAR(Bar(), 1, 1e-5f);
    EXPECT_FALSE(Pop().chapterRewardCoinIcon->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Pop().extraWordsRewardCoinFlag->GetGameObject().ActiveSelf());
    // The coin and the words stand centred in the panel together...
    const float middle = engine::Harness::CenterOf(*Pop().GetGameObject().Find("Panel")).x;
    const auto edges = [](const engine::GameObject& object) {
        const engine::Rect r = object.Transform().GetRect();
        return std::pair{object.Transform().TransformPoint(r.Min()).x,
                         object.Transform().TransformPoint(r.Max()).x};
    };
    const auto words = edges(Pop().extraWordsText->GetGameObject());
    const auto coin = edges(Pop().extraWordsRewardCoinFlag->GetGameObject());
    EXPECT_NEAR((coin.first + words.second) / 2, middle, 2);
    h->StepSeconds(0.5f);
    EXPECT_FALSE(Pop().extraWordsRewardCoinFlag->GetGameObject().ActiveSelf());
    // ...and the words alone once the coin has flown.
    h->Step();
    EXPECT_NEAR(engine::Harness::CenterOf(Pop().extraWordsText->GetGameObject()).x, middle, 2);
    // The counter steps as each coin lands, 0.7 s after it left.
    EXPECT_EQ(CounterText(), "100");
    h->StepSeconds(0.15f);
    EXPECT_EQ(CounterText(), "110");
    h->StepSeconds(2.0f);
    EXPECT_EQ(CounterText(), "123");
}

TEST_F(LevelCompleteTest, ReplayShowsOnlyTitlesPointsAndButtons) {
    Start();
    Open({.level = 2, .replay = true, .chapterCoins = 0, .extraWords = 2, .nextLevel = 6});
    h->StepSeconds(2.5f);
    // The player's own next level, not the one after the replayed level.
    EXPECT_EQ(Pop().nextLevelBtnTxt->GetText(), "PLAY LEVEL 6");
    // The buttons close up under the points: no empty band where the chapter bar was.
    const float gap = engine::Harness::CenterOf(Pop().pointsTxt->GetGameObject()).y -
                      engine::Harness::CenterOf(Pop().nextLevelBtnTxt->GetGameObject()).y;
    EXPECT_LT(gap, 300) << "points and the play button stand " << gap << " apart";
    Screenshot("level_complete_replay");
    EXPECT_FALSE(Shown(Pop().ChapterScheduleText.Get()));
    EXPECT_FALSE(Shown(Pop().extraWordsText.Get()));
    EXPECT_FALSE(ExtraWordsCoinShown());
    EXPECT_FALSE(Pop().chapterRewardCoinIcon->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(Pop().chapterScheduleSlider->GetGameObject().ActiveSelf());
    EXPECT_EQ(Pop().pointsTxt->GetText(), "40");
    EXPECT_EQ(CounterText(), "100");
}

TEST_F(LevelCompleteTest, AfterTheLastLevelOfTheGameTheButtonGoesHome) {
    Start();
    Open({.level = 3, .lastInGame = true});
    EXPECT_EQ(Pop().nextLevelBtnTxt->GetText(), "HOME");
}

TEST_F(LevelCompleteTest, ButtonsCloseWithTheirActionAndSettleTheCounter) {
    struct Case {
        const char* button;
        const char* action;
    };
    for (const Case& c : {Case{"PlayNextButton", "play_next"}, Case{"BackButton", "back"}}) {
        SCOPED_TRACE(c.button);
        h = std::make_unique<engine::Harness>();
        game.reset();
        closedCancelled.reset();
        Start();
        Open({.level = 5, .chapterCoins = 2, .extraWords = 3});
        h->StepSeconds(0.9f);
        const std::string counting = Pop().pointsTxt->GetText();
        h->Tap(h->Find(std::string("Canvas/Popups/LevelCompletePopup/Panel/") + c.button));
        ASSERT_TRUE(closedCancelled.has_value());
        EXPECT_FALSE(*closedCancelled);
        EXPECT_EQ(closedAction, c.action);
        // The balance shows at once; the stopped count and the flights it had not started never resume.
        EXPECT_EQ(CounterText(), "123");
        h->StepSeconds(3);
        EXPECT_EQ(Pop().pointsTxt->GetText(), counting);
        EXPECT_EQ(CounterText(), "123");
        EXPECT_FALSE(Pop().GetGameObject().ActiveSelf());
    }
}

// BACK only closes the popup: the player stays on the finished board, can still look its words up, but the
// wheel forms no more words there (an extra word found now would never be paid).
TEST_F(LevelCompleteTest, BackLeavesTheFinishedBoardWhoseWheelFormsNoMoreWords) {
    Start();
    WaitForWordList();
    CompleteLevelsUpTo(4);
    h->Tap(Parts().playButton->GetGameObject());
    h->StepSeconds(1);
    FormWords();
    h->StepSeconds(1.2f);
    ASSERT_TRUE(Pop().IsShowing());
    h->Tap(*Pop().GetGameObject().Find("Panel/BackButton"));
    h->StepSeconds(1);
    EXPECT_FALSE(Pop().IsShowing());
    ASSERT_EQ(Parts().screensManager->CurrentScreenId(), "game");
    const CurrentLevel& finished = *Controller().CurrentActiveLevel;
    Form("MEAT");
    h->StepSeconds(1);
    EXPECT_EQ(finished.levelSaveData->extraWordNum, 0);

    // The next level's wheel takes words again.
    h->Tap(Parts().backButton->GetGameObject());
    h->StepSeconds(1);
    h->Tap(Parts().playButton->GetGameObject());
    h->StepSeconds(1);
    ASSERT_EQ(Controller().CurrentActiveLevel->levelData->GameLevelNumber, 6);
    FormWords(1);
    EXPECT_FALSE(Controller().CurrentActiveLevel->levelSaveData->foundWords.empty());
}

TEST_F(LevelCompleteTest, BackKeyCancels) {
    Start();
    Open({.level = 1});
    h->StepSeconds(0.5f);
    h->PressBack();
    ASSERT_TRUE(closedCancelled.has_value());
    EXPECT_TRUE(*closedCancelled);
    EXPECT_EQ(closedAction, "");
}

}  // namespace
}  // namespace Ferlo
