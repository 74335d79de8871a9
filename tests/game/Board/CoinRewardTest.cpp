#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/ui/Text.h"
#include "game/Manager/CoinManager.h"

namespace Ferlo {
namespace {

using State = GridBlock::State;

// GAME across row 1 with coins on its A and E; MAP down column 2 crossing it at the M, with a coin on its own
// M (the shared cell) and on its P.
class CoinRewardTest : public BoardFixture {
  protected:
    void SetUp() override {
        controller->Coins = 500;
        level = &GridLevel(4, 4, {{"GAME", false, 1, 0, {1, 3}}, {"MAP", true, 1, 2, {0, 2}}}, 1);
        grid->SetupGrid(*level);
    }
    // A coin counter showing the amount; coins land at once, so the amount is set by the next frames.
    engine::Text& AddCoinCounter() {
        engine::GameObject& counter = h.GetScene().CreateObject("CoinCounter", &h.Find("Canvas"));
        auto& text = counter.AddComponent<engine::Text>();
        counter.AddComponent<CoinManager>().coinsAmount = &text;
        return text;
    }
    CurrentLevel* level = nullptr;
};

TEST_F(CoinRewardTest, EveryCoinCellPaysOnceWhicheverWordRevealsIt) {
    ASSERT_EQ(grid->MakeGridCells(Word(*level, "GAME"))[2], grid->MakeGridCells(Word(*level, "MAP"))[0]);
    grid->ShowWordOnBoard(Word(*level, "GAME"));
    EXPECT_EQ(controller->Coins, 530) << "A, M (shared, MAP's coin) and E";
    for (GridBlock* cell : grid->MakeGridCells(Word(*level, "GAME"))) {
        EXPECT_FALSE(cell->coinObj->ActiveSelf());
    }
    grid->ShowWordOnBoard(Word(*level, "MAP"));
    EXPECT_EQ(controller->Coins, 540) << "only P is new";
    grid->ShowWordOnBoard(Word(*level, "MAP"));
    EXPECT_EQ(controller->Coins, 540);
}

TEST_F(CoinRewardTest, AHintedCoinCellPaysWithTheHintWhenACounterExistsAndNeverWithItsWord) {
    engine::Text& counter = AddCoinCounter();
    h.Step();
    grid->ShowsLetterForHint(Word(*level, "GAME"), 1);
    EXPECT_EQ(controller->Coins, 510);
    h.StepSeconds(0.5f);
    EXPECT_EQ(counter.GetText(), "510");

    grid->ShowWordOnBoard(Word(*level, "MAP"));
    EXPECT_EQ(controller->Coins, 530);
    grid->ShowWordOnBoard(Word(*level, "GAME"));
    EXPECT_EQ(controller->Coins, 540) << "the hinted A and the shared M paid already: only E";
    h.StepSeconds(0.5f);
    EXPECT_EQ(counter.GetText(), "540");
}

TEST_F(CoinRewardTest, WithoutACounterAHintPaysNothingButStillHidesTheCoin) {
    grid->ShowsLetterForHint(Word(*level, "GAME"), 1);
    GridBlock& a = *grid->GetWordCellByIndex(Word(*level, "GAME"), 1);
    EXPECT_EQ(controller->Coins, 500);
    EXPECT_EQ(a.CurrentState, State::Hint);
    EXPECT_TRUE(a.HasCoin);
    EXPECT_FALSE(a.coinObj->ActiveSelf());
    // Its word then pays for its other coin cells only.
    grid->ShowWordOnBoard(Word(*level, "GAME"));
    EXPECT_EQ(controller->Coins, 520);
}

TEST_F(CoinRewardTest, RestoringAndUnpaidRevealsPayNothing) {
    grid->ShowsWord(Word(*level, "GAME"), true, false);
    grid->ShowsLetterForHint(Word(*level, "MAP"), 2, true, false);
    EXPECT_EQ(controller->Coins, 500);
    EXPECT_FALSE(grid->GetWordCellByIndex(Word(*level, "MAP"), 2)->coinObj->ActiveSelf());
}

}  // namespace
}  // namespace Ferlo
