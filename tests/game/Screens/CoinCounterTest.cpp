#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GameScreensFixture.h"
#include "engine/ads/AdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Manager/CoinManager.h"
#include "game/Manager/Grid.h"
#include "game/Manager/LevelFinishPop.h"

namespace Ferlo {
namespace {

using Kind = scene::GameScreen::HintKind;

// The top bar's counter against the balance, in the whole game, while a player earns and spends coins in
// the ways the game offers: it never shows more than the balance, and once the coins have flown it shows
// the balance exactly. The shipped first chapter: level 1 (WON) has coins on NOW and OWN, level 5 (WEIN)
// closes the chapter and has the extra word MEAT.
class CoinCounterTest : public GameScreensFixture {
  public:
    using GameScreensFixture::Controller;
    using GameScreensFixture::Form;
    using GameScreensFixture::FormWords;
    using GameScreensFixture::h;
    using GameScreensFixture::Parts;
    using GameScreensFixture::WaitForWordList;

    std::string Counter() const { return CoinManager::Instance()->coinsAmount->GetText(); }

    // A new player who has completed the levels before `number` taps Play.
    void PlayLevel(int number) {
        // A player past the first-play guides: they would hold the board and the hint buttons.
        PassGuides();
        Start();
        WaitForWordList();
        CompleteLevelsUpTo(number - 1);
        h->Tap(Parts().playButton->GetGameObject());
        Watch(1);
        ASSERT_EQ(Controller().CurrentActiveLevel->levelData->GameLevelNumber, number);
    }

    void TapHint(Kind kind) { h->Tap(game->Game().hints[size_t(kind)].button->GetGameObject()); }

    GridBlock* CoinCell() const {
        for (const auto& row : Controller().wordBoardGrid->wordBoardCells) {
            for (GridBlock* cell : row) {
                if (cell && cell->HasCoin && cell->CurrentState == GridBlock::State::Blank) {
                    return cell;
                }
            }
        }
        return nullptr;
    }

    void TapPopupButton(const char* name) {
        h->Tap(*Parts().levelComplete->GetGameObject().Find(std::string("Panel/") + name));
    }

    // Steps the game, checking every frame that the counter never shows coins the player does not have.
    void Watch(float seconds) {
        for (float t = 0; t < seconds; t += engine::Harness::FrameTime) {
            h->Step();
            ASSERT_LE(std::stoi(Counter()), Controller().Coins) << "after " << t << " s";
        }
    }
};

struct CounterPath {
    const char* name;
    std::function<void(CoinCounterTest&)> play;
};

class CoinCounterPaths : public CoinCounterTest, public testing::WithParamInterface<CounterPath> {};

TEST_P(CoinCounterPaths, EndsOnTheBalance) {
    GetParam().play(*this);
    Watch(5);
    EXPECT_NE(Controller().Coins, Controller().coinsToInit) << "the path earned or spent coins";
    EXPECT_EQ(Counter(), std::to_string(Controller().Coins));
    EXPECT_EQ(CoinManager::Instance()->CoinsOwed(), 0);
}

const CounterPath Paths[] = {
    {"CoinCellsOfAFoundWord",
     [](CoinCounterTest& t) {
         t.PlayLevel(1);
         t.Form("NOW");
         t.Form("OWN");
     }},
    {"TargetedHintOnACoinCell",
     [](CoinCounterTest& t) {
         t.PlayLevel(1);
         t.TapHint(Kind::Targeted);
         GridBlock* cell = t.CoinCell();
         ASSERT_NE(cell, nullptr);
         t.h->Tap(cell->GetGameObject());
     }},
    {"WordsFoundWhileHintsArePaid",
     [](CoinCounterTest& t) {
         t.PlayLevel(1);
         t.TapHint(Kind::Single);
         t.Form("NOW");
         t.Watch(0.5f);
         t.TapHint(Kind::Multiple);
         t.Form("OWN");
     }},
    {"LastLevelOfTheChapterWithExtraWords",
     [](CoinCounterTest& t) {
         t.PlayLevel(5);
         t.Form("MEAT");
         t.FormWords();
         t.Watch(1.2f);
         ASSERT_TRUE(t.Parts().levelComplete->IsShowing());
     }},
    {"LevelCompletedByAHint",
     [](CoinCounterTest& t) {
         t.PlayLevel(5);
         t.Form("MEAT");
         t.FormWords(1);
         for (int hints = 0; hints < 4 && !t.Parts().levelComplete->IsShowing(); ++hints) {
             t.TapHint(Kind::Single);
             t.Watch(1.2f);
         }
         ASSERT_TRUE(t.Parts().levelComplete->IsShowing());
     }},
    {"CompletePopupLeftBeforeItsCoinsFly",
     [](CoinCounterTest& t) {
         t.PlayLevel(5);
         t.Form("MEAT");
         t.FormWords();
         t.Watch(1.2f);
         t.TapPopupButton("BackButton");
     }},
    {"CompletePopupPlayNextBeforeItsCoinsFly",
     [](CoinCounterTest& t) {
         t.PlayLevel(5);
         t.Form("MEAT");
         t.FormWords();
         t.Watch(1.2f);
         t.TapPopupButton("PlayNextButton");
     }},
    {"CompletePopupClosedByTheBackKeyWhileItsCoinsFly",
     [](CoinCounterTest& t) {
         t.PlayLevel(5);
         t.Form("MEAT");
         t.FormWords();
         t.Watch(3.1f);
         t.h->PressBack();
     }},
    {"LevelLeftBeforeItsPopupOpens",
     [](CoinCounterTest& t) {
         t.PlayLevel(5);
         t.Form("MEAT");
         t.FormWords();
         t.Watch(0.2f);
         t.h->Tap(t.Parts().backButton->GetGameObject());
         t.Watch(0.5f);
         t.h->Tap(t.Parts().playButton->GetGameObject());
         t.Watch(1);
         ASSERT_EQ(t.Controller().CurrentActiveLevel->levelData->GameLevelNumber, 6);
         ASSERT_FALSE(t.Parts().levelComplete->IsShowing());
     }},
    {"RewardedVideo",
     [](CoinCounterTest& t) {
         t.PlayLevel(5);
         t.Watch(t.h->GetScene().Service<engine::AdService>().Settings().loadSeconds + 0.1f);
         t.h->Tap(t.h->Find("RewardButton"));
         t.Watch(5.2f);
         t.h->Tap(t.h->Find("AdOverlay/Close"));
         t.Watch(0.5f);
         t.h->Tap(t.h->Find("Canvas/Popups/RewardAdGrantedPopup/Panel/ClaimButton"));
     }},
};

INSTANTIATE_TEST_SUITE_P(Paths, CoinCounterPaths, testing::ValuesIn(Paths),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Ferlo
