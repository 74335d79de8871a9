/*
 * Pins the shape of a planned catalogue: the chapter sizes of its first packs, its total of levels
 * and where its titles come from. One test plans 6200 levels without passing names; the other
 * parses a small name file and plans with that, so that having no names and running out of them
 * can both be tried. Each then walks the packs and the chapters inside them.
 */
#include "tools/levelgen/CataloguePlan.h"

#include <gtest/gtest.h>

#include <set>

namespace levelgen {
namespace {

TEST(CataloguePlanTest, TheFirstPacksKeepTheirChaptersAndEveryTitleAndColourIsItsOwn) {
    const auto packs = CataloguePlan::Build(6200);
    // The chapters of the catalogue as it first shipped: saved progress counts levels through them.
    std::vector<std::vector<int>> shipped = {{5, 10, 10, 15, 15}, {15, 20, 20, 20, 20}};
    // Keeps the two rows above and adds nine packs of six chapters of 20. The eleven hold 55 + 95
    // + 9 * 120 = 1230 levels; sizes beyond them are held only by the total below.
    shipped.resize(11, std::vector<int>(6, 20));
    ASSERT_GE(packs.size(), shipped.size());
    for (std::size_t p = 0; p < shipped.size(); ++p) {
        std::vector<int> sizes;
        for (const auto& chapter : packs[p].categoryDatas) {
            sizes.push_back(chapter.levelFilesNum);
        }
        EXPECT_EQ(sizes, shipped[p]) << packs[p].packTitle;
    }
    int levels = 0;
    std::set<std::string> packTitles;
    std::set<std::string> colours;
    std::set<std::string> chapterTitles;
    for (const auto& pack : packs) {
        EXPECT_TRUE(packTitles.insert(pack.packTitle).second) << pack.packTitle;
        EXPECT_TRUE(colours.insert(pack.packColor).second) << pack.packTitle << " " << pack.packColor;
        for (const auto& chapter : pack.categoryDatas) {
            EXPECT_TRUE(chapterTitles.insert(chapter.displayTitle).second) << chapter.displayTitle;
            levels += chapter.levelFilesNum;
        }
    }
    EXPECT_EQ(levels, 6200);
    EXPECT_EQ(packs.front().categoryDatas.front().displayTitle, "First Steps");
}

// Names come in the file's order; a catalogue longer than the names takes them round again with a number.
TEST(CataloguePlanTest, NamesComeFromTheFileAndRoundAgainPastItsEnd) {
    const auto names = CatalogueNames::FromText(
        "# two packs\nDawn\n  First Light\n  Dew\n  Birdsong\n  Toast\n  Kettle\n"
        "Noon\n  Heat\n  Shade\n  Siesta\n  Lemonade\n  Sun Hat\n");
    ASSERT_EQ(names.packs.size(), 2u);
    EXPECT_TRUE(CataloguePlan::Build(10, CatalogueNames{}).empty());
    // At the sizes pinned above, the first two packs take 55 + 95 = 150 levels, so 400 run past
    // the two named packs into a third.
    const auto packs = CataloguePlan::Build(400, names);
    ASSERT_GE(packs.size(), 3u);
    EXPECT_EQ(packs[0].packTitle, "Dawn");
    EXPECT_EQ(packs[0].categoryDatas[0].displayTitle, "First Light");
    EXPECT_EQ(packs[1].packTitle, "Noon");
    EXPECT_EQ(packs[1].categoryDatas[0].displayTitle, "Heat");
    EXPECT_EQ(packs[2].packTitle, "Dawn 2");
    std::set<std::string> titles;
    for (const auto& pack : packs) {
        for (const auto& chapter : pack.categoryDatas) {
            EXPECT_TRUE(titles.insert(chapter.displayTitle).second) << chapter.displayTitle;
        }
    }
}

}  // namespace
}  // namespace levelgen
