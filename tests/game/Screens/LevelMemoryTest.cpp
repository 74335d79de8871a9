#include <string>
#include <vector>

#include "GameScreensFixture.h"
#include "game/UI/GameUIController.h"
#include "game/UI/ScreensManager.h"
#include "scene/Autoplay.h"

namespace Ferlo {
namespace {

// What a long session leaves behind: the catalogue has thousands of levels, and a player goes through
// hundreds of them in one sitting.
class LevelMemoryTest : public GameScreensFixture {
  protected:
    // The game level numbers of the catalogue's levels whose files are held in memory.
    std::vector<int> ReadLevels() const {
        std::vector<int> read;
        for (const PackData& pack : Controller().PackInfos()) {
            for (const CategoryData& chapter : pack.categoryDatas) {
                for (const LevelInfo& level : chapter.LevelDatas) {
                    if (level.IsRead()) {
                        read.push_back(level.GameLevelNumber);
                    }
                }
            }
        }
        return read;
    }

    void OpenChapter(int pack, int chapter) {
        GameUIController::Instance()->OnChapterSelected(Controller().PackInfos()[size_t(pack)], chapter);
        h->StepSeconds(0.6f);
        ASSERT_EQ(ScreensManager::Instance()->CurrentScreenId(), "level");
    }
};

// Level after level, as the autoplayer plays them from the home screen: when each one completes, its file is
// the only one held.
TEST_F(LevelMemoryTest, PlayingLevelAfterLevelHoldsOnlyTheLevelInPlay) {
    constexpr int Levels = 9;
    Start();
    scene::Autoplay& autoplay = game->AddAutoplay(Levels);
    std::vector<std::vector<int>> readAtEnd;
    autoplay.onLevelPlayed = [&](const scene::Autoplay::LevelReport&) { readAtEnd.push_back(ReadLevels()); };
    for (int frame = 0; frame < Levels * 60 * 60 && !autoplay.Finished(); ++frame) {
        h->Step();
    }
    ASSERT_TRUE(autoplay.Finished());
    ASSERT_EQ(autoplay.Failure(), "");
    ASSERT_EQ(readAtEnd.size(), size_t(Levels));
    for (int level = 1; level <= Levels; ++level) {
        EXPECT_EQ(readAtEnd[size_t(level - 1)], std::vector<int>{level}) << "at the end of level " << level;
    }
}

// The level list shows each level's letters, which it reads from the level files, and keeps none of them;
// the level being played stays as it is.
TEST_F(LevelMemoryTest, TheLevelListShowsItsLevelsWithoutHoldingThem) {
    PassGuides();
    Start();
    CompleteLevelsUpTo(9);
    OpenChapter(0, 1);
    const std::vector<LevelPrev*> tiles = LevelTiles();
    ASSERT_FALSE(tiles.empty());
    EXPECT_EQ(ReadLevels(), std::vector<int>{});

    h->Tap(tiles[1]->GetGameObject());
    h->StepSeconds(0.6f);
    ASSERT_EQ(ScreensManager::Instance()->CurrentScreenId(), "game");
    const LevelInfo& playing = *Controller().CurrentActiveLevel->levelData;
    EXPECT_EQ(ReadLevels(), std::vector<int>{playing.GameLevelNumber});

    OpenChapter(0, 0);
    OpenChapter(0, 1);
    EXPECT_EQ(ReadLevels(), std::vector<int>{playing.GameLevelNumber});
    const std::vector<CategoryData>& chapters = Controller().PackInfos()[0].categoryDatas;
    const std::vector<LevelPrev*> again = LevelTiles();
    ASSERT_EQ(again.size(), chapters[1].LevelDatas.size());
    for (size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i]->levelPrevText->GetText(), chapters[1].LevelDatas[i].LetterStr()) << "tile " << i;
    }
}

}  // namespace
}  // namespace Ferlo
