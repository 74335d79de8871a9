/*
 * Checks which levels, chapters and packs count as locked or completed for a given last completed
 * level. The parameterised test builds one fixed catalogue, sets the number on the controller and
 * collects the answers as strings with one letter per item, so a mismatch shows which item is
 * wrong. The remaining tests cover the end of the game and catalogues with empty chapters, empty
 * packs or no packs.
 */
#include "tests/game/Catalogue/CatalogueFixture.h"

namespace {

class CatalogueLocks : public CatalogueFixture {
  protected:
    // The example's levels in game order: A1 (1-3), A2 (4-5), B1 (6-9).
    std::vector<const Ferlo::LevelInfo*> Levels(Ferlo::GamePlayController& c) {
        // The pointers lead into the controller's own level lists, so they hold only while the
        // catalogue is not generated again.
        std::vector<const Ferlo::LevelInfo*> out;
        for (const auto& pack : c.PackInfos()) {
            for (const auto& category : pack.categoryDatas) {
                for (const auto& l : category.LevelDatas) {
                    out.push_back(&l);
                }
            }
        }
        return out;
    }
};

// With 3 completed, levels 1 to 3 are done, level 4 is open as the next one and 5 to 9 are locked:
// "ooooLLLLL". A chapter is open once its first level is, so A2 (from 4) is open and B1 (from 6)
// is locked: "ooL".
struct ProgressCase {
    int lastCompleted;
    std::string locked;             // one letter per level 1..9: L locked, o open
    std::string completed;          // C completed, o not
    std::string chaptersLocked;     // A1 A2 B1
    std::string chaptersCompleted;  // A1 A2 B1
    std::string packsCompleted;     // A B
    bool gameFinished;
};

// CatalogueLocks already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CatalogueProgress : public CatalogueLocks, public testing::WithParamInterface<ProgressCase> {};

TEST_P(CatalogueProgress, EveryQueryFollowsTheLastCompletedLevel) {
    const ProgressCase& p = GetParam();
    Ferlo::GamePlayController& c = BuildExample();
    // Set after the catalogue is built: the queries must follow the current number, not one fixed
    // at build time.
    c.LastCompletedLevelNumber = p.lastCompleted;
    std::string locked, completed, chaptersLocked, chaptersCompleted, packsCompleted;
    for (const Ferlo::LevelInfo* l : Levels(c)) {
        locked += c.LevelLocked(*l) ? 'L' : 'o';
        completed += c.LevelCompleted(*l) ? 'C' : 'o';
    }
    for (const auto& pack : c.PackInfos()) {
        packsCompleted += c.PackCompleted(pack) ? 'C' : 'o';
        for (const auto& category : pack.categoryDatas) {
            chaptersLocked += c.CategoryLocked(category) ? 'L' : 'o';
            chaptersCompleted += c.CategoryCompleted(category) ? 'C' : 'o';
        }
    }
    EXPECT_EQ(locked, p.locked);
    EXPECT_EQ(completed, p.completed);
    EXPECT_EQ(chaptersLocked, p.chaptersLocked);
    EXPECT_EQ(chaptersCompleted, p.chaptersCompleted);
    EXPECT_EQ(packsCompleted, p.packsCompleted);
    EXPECT_EQ(c.IsLastLevelInGameFinished(), p.gameFinished);
    EXPECT_FALSE(AnyLevelFileRead()) << "no query opens a level file";
}

// The rows sit on the boundaries: nothing done, the end of A1, the end of pack A, one level before
// the end, and the end. At 5 pack A is completed and B1 opens; at 8 every level is open but the
// game is not finished.
INSTANTIATE_TEST_SUITE_P(Progress, CatalogueProgress,
                         testing::Values(ProgressCase{0, "oLLLLLLLL", "ooooooooo", "oLL", "ooo", "oo", false},
                                         ProgressCase{3, "ooooLLLLL", "CCCoooooo", "ooL", "Coo", "oo", false},
                                         ProgressCase{5, "ooooooLLL", "CCCCCoooo", "ooo", "CCo", "Co", false},
                                         ProgressCase{8, "ooooooooo", "CCCCCCCCo", "ooo", "CCo", "Co", false},
                                         ProgressCase{9, "ooooooooo", "CCCCCCCCC", "ooo", "CCC", "CC", true}),
                         [](const auto& info) {
                             return "LastCompleted" + std::to_string(info.param.lastCompleted);
                         });

TEST_F(CatalogueLocks, OnlyTheVeryLastLevelIsLastInGame) {
    Ferlo::GamePlayController& c = BuildExample();
    std::string last;
    // Levels 3 and 5 end a chapter and a pack, yet both must give '-'.
    for (const Ferlo::LevelInfo* l : Levels(c)) {
        last += c.IsLastLevelInGame(*l) ? 'X' : '-';
    }
    EXPECT_EQ(last, "--------X");
}

TEST_F(CatalogueLocks, EmptyChapterIsNeitherLockedNorCompleted) {
    Ferlo::GamePlayController& c = Build({{"A", {{"A1", 2}, {"Empty", 0}}}});
    // Both real levels are completed, so the false answers below come from the empty chapter and
    // not from missing progress.
    c.LastCompletedLevelNumber = 2;
    const Ferlo::CategoryData& empty = c.PackInfos()[0].categoryDatas[1];
    EXPECT_FALSE(c.CategoryLocked(empty));
    EXPECT_FALSE(c.CategoryCompleted(empty));
    EXPECT_FALSE(c.PackCompleted(c.PackInfos()[0])) << "a pack ending in an empty chapter is never completed";
    // Level 2 is the last one that exists, but the last chapter is the empty one, so it does not
    // count as the game's last.
    EXPECT_FALSE(c.IsLastLevelInGame(c.PackInfos()[0].categoryDatas[0].LevelDatas[1]));
}

TEST_F(CatalogueLocks, EmptyCatalogueAndPacks) {
    Ferlo::GamePlayController& none = Build({});
    EXPECT_FALSE(none.IsLastLevelInGameFinished());
    Ferlo::GamePlayController& bare = Build({{"Bare", {}}});
    // A pack without chapters has no last level to ask about; the answer must be false without
    // reaching into an empty list.
    EXPECT_FALSE(bare.PackCompleted(bare.PackInfos()[0]));
    EXPECT_FALSE(bare.IsLastLevelInGameFinished());
}

}  // namespace
