#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace Ferlo {
namespace {

// Two frames of 0.03 s cover one shake movement (0.05 s) and the wait after it, so sampling every second
// frame reads where each movement ended.
constexpr float Dt = 0.03f;

class ShakeTest : public BoardFixture {
  protected:
    void SetUp() override {
        level = &GridLevel(3, 5, {{"CAT", false, 0, 0}, {"TOP", true, 0, 2}, {"PEN", false, 2, 2}});
        grid->SetupGrid(*level);
        h.Step();
    }
    // The offset of each of the word's cells after each of the five movements, along x or y.
    std::vector<std::vector<float>> Offsets(const std::string& word, bool alongX) {
        std::vector<GridBlock*> cells = grid->MakeGridCells(Word(*level, word));
        std::vector<std::vector<float>> out(cells.size());
        for (int move = 0; move < 5; ++move) {
            h.Step(2, Dt);
            for (size_t c = 0; c < cells.size(); ++c) {
                engine::Vector2 p = cells[c]->RectT().AnchoredPosition();
                out[c].push_back(alongX ? p.x : p.y);
            }
        }
        return out;
    }
    CurrentLevel* level = nullptr;
};

TEST_F(ShakeTest, AnAcrossWordSwingsUpAndDownWithNeighboursOpposedAndComesBackToRest) {
    grid->ShakesWord(Word(*level, "CAT"));
    std::vector<std::vector<float>> y = Offsets("CAT", false);
    const std::vector<float> even = {10, -10, 10, -10, 0};
    const std::vector<float> odd = {-10, 10, -10, 10, 0};
    EXPECT_EQ(y[0], even);
    EXPECT_EQ(y[1], odd);
    EXPECT_EQ(y[2], even);
    for (GridBlock* cell : grid->MakeGridCells(Word(*level, "CAT"))) {
        EXPECT_EQ(cell->RectT().AnchoredPosition().x, 0);
    }
}

TEST_F(ShakeTest, ADownWordSwingsSideways) {
    grid->ShakesWord(Word(*level, "TOP"));
    std::vector<std::vector<float>> x = Offsets("TOP", true);
    EXPECT_EQ(x[0], (std::vector<float>{10, -10, 10, -10, 0}));
    EXPECT_EQ(x[1], (std::vector<float>{-10, 10, -10, 10, 0}));
    for (GridBlock* cell : grid->MakeGridCells(Word(*level, "TOP"))) {
        EXPECT_EQ(cell->RectT().AnchoredPosition().y, 0);
        EXPECT_EQ(cell->CurrentState, GridBlock::State::Blank) << "a shake changes no state";
    }
}

TEST_F(ShakeTest, OverlappingShakesStillComeToRest) {
    grid->ShakesWord(Word(*level, "CAT"));
    h.Step(3, Dt);
    grid->ShakesWord(Word(*level, "CAT"));
    h.StepSeconds(0.6f);
    for (GridBlock* cell : grid->MakeGridCells(Word(*level, "CAT"))) {
        EXPECT_EQ(cell->RectT().AnchoredPosition(), (engine::Vector2{0, 0}));
    }
}

TEST_F(ShakeTest, ANewLevelDuringAShakeGetsCellsAtRestThatTheOldShakeLeavesAlone) {
    grid->ShakesWord(Word(*level, "CAT"));
    h.Step(1, Dt);
    // The same board again: the cells that were shaking are handed out for it.
    CurrentLevel& next =
        GridLevel(3, 5, {{"CAT", false, 0, 0}, {"TOP", true, 0, 2}, {"PEN", false, 2, 2}}, 2);
    grid->SetupGrid(next);
    for (int i = 0; i < 10; ++i) {
        h.Step(1, Dt);
        for (GridBlock* cell : grid->MakeGridCells(Word(next, "CAT"))) {
            EXPECT_EQ(cell->RectT().AnchoredPosition(), (engine::Vector2{0, 0})) << "frame " << i;
        }
    }
}

}  // namespace
}  // namespace Ferlo
