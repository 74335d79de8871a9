/*
 * Checks the numbers and file paths given to levels when the catalogue is built, and that building
 * it reads no level file. The controller's packs are walked in order and each level is compared
 * with a table written out by hand. The last test then asks one level for its content and uses the
 * log to see which file was looked for.
 */
#include "tests/game/Catalogue/CatalogueFixture.h"

namespace {

class CatalogueNumbering : public CatalogueFixture {};

TEST_F(CatalogueNumbering, LevelsAreNumberedInTheGamePackAndChapter) {
    Ferlo::GamePlayController& c = BuildExample();
    // The first three numbers are indexes from 0, the last three count from 1. Level 3 of B1 is
    // {1, 0, 2, 8, 3, 3}: eighth in the game, since pack A holds 5, but third in its pack.
    struct Expected {
        int pack, category, index, game, inPack, inCategory;
        const char* path;
    };
    std::vector<Expected> expected{
        {0, 0, 0, 1, 1, 1, "LevelFiles_Grid/A/A1/level1"}, {0, 0, 1, 2, 2, 2, "LevelFiles_Grid/A/A1/level2"},
        {0, 0, 2, 3, 3, 3, "LevelFiles_Grid/A/A1/level3"}, {0, 1, 0, 4, 4, 1, "LevelFiles_Grid/A/A2/level1"},
        {0, 1, 1, 5, 5, 2, "LevelFiles_Grid/A/A2/level2"}, {1, 0, 0, 6, 1, 1, "LevelFiles_Grid/B/B1/level1"},
        {1, 0, 1, 7, 2, 2, "LevelFiles_Grid/B/B1/level2"}, {1, 0, 2, 8, 3, 3, "LevelFiles_Grid/B/B1/level3"},
        {1, 0, 3, 9, 4, 4, "LevelFiles_Grid/B/B1/level4"},
    };
    std::vector<Expected> actual;
    for (const auto& pack : c.PackInfos()) {
        for (const auto& category : pack.categoryDatas) {
            for (const auto& l : category.LevelDatas) {
                // The path stays null here because it is compared directly below, against the row
                // of the level just added: the fifth level uses expected[4].
                actual.push_back(Expected{l.PackIndex, l.CategoryIndex, l.LevelIndex, l.GameLevelNumber,
                                          l.PackLevelNumber, l.CategoryLevelNumber, nullptr});
                EXPECT_EQ(l.FilePath(), expected[actual.size() - 1].path);
            }
        }
    }
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const Expected& e = expected[i];
        const Expected& a = actual[i];
        // Expected has no comparison of its own, so the six numbers are copied into vectors, which
        // can be compared and printed.
        EXPECT_EQ(std::vector<int>({a.pack, a.category, a.index, a.game, a.inPack, a.inCategory}),
                  std::vector<int>({e.pack, e.category, e.index, e.game, e.inPack, e.inCategory}))
            << "level " << i + 1;
    }
    EXPECT_FALSE(AnyLevelFileRead()) << "building the catalogue opens no level file";
}

TEST_F(CatalogueNumbering, EmptyChapterTakesNoNumbers) {
    Ferlo::GamePlayController& c = Build({{"A", {{"A1", 2}, {"Empty", 0}, {"A2", 1}}}});
    const auto& chapters = c.PackInfos()[0].categoryDatas;
    EXPECT_TRUE(chapters[1].LevelDatas.empty());
    // A1 takes 1 and 2 and the empty chapter takes none, so A2 starts at 3. The chapter index
    // still counts the empty one, hence 2.
    EXPECT_EQ(chapters[2].LevelDatas[0].GameLevelNumber, 3);
    EXPECT_EQ(chapters[2].LevelDatas[0].PackLevelNumber, 3);
    EXPECT_EQ(chapters[2].LevelDatas[0].CategoryIndex, 2);
}

// The numbers above come without reading any file; the first question about the level's content reads it.
TEST_F(CatalogueNumbering, TheFirstQuestionAboutALevelsContentReadsItsFile) {
    Ferlo::GamePlayController& c = BuildExample();
    const Ferlo::LevelInfo& level = c.PackInfos()[1].categoryDatas[0].LevelDatas[2];
    EXPECT_FALSE(AnyLevelFileRead());
    // This call triggers the read. The fixture's folder holds no level files, so the id is empty
    // and the attempt is logged with its path.
    EXPECT_EQ(level.Id(), "") << "the file is missing here";
    EXPECT_TRUE(h.Logs().Contains("LevelFiles_Grid/B/B1/level3"));
    EXPECT_FALSE(h.Logs().Contains("LevelFiles_Grid/B/B1/level2")) << "only that level's file";
}

}  // namespace
