/*
 * Checks the catalogue against the rules the loader relies on and against the level files on disk.
 * The first test reads the raw JSON, because the loader replaces absent fields with defaults and
 * would hide them. The others use the loaded packs and levels, whose paths and game numbers follow
 * from catalogue order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "ContentData.h"

namespace content {
namespace {

const ContentData& Data() {
    return ContentData::Get();
}

TEST(Catalogue, PacksAndChaptersAreWellFormed) {
    const auto& json = Data().catalogueJson;
    // Assertions stop the test here, since indexing a const JSON object with an absent key is
    // undefined.
    ASSERT_TRUE(json.is_object() && json.contains("packs") && json["packs"].is_array()) << "catalogue.json";
    ASSERT_FALSE(Data().packs.empty());
    // Words of letters and digits joined by single spaces. Titles become directory names in the
    // level paths.
    const std::regex title("[A-Za-z0-9]+( [A-Za-z0-9]+)*");
    const std::regex color("#[0-9A-F]{6}");
    std::set<std::string> packTitles;
    for (const auto& p : json["packs"]) {
        ASSERT_TRUE(p["packTitle"].is_string() && p["packColor"].is_string() &&
                    p["categoryDatas"].is_array());
        const std::string packTitle = p["packTitle"];
        EXPECT_TRUE(std::regex_match(packTitle, title)) << packTitle;
        EXPECT_TRUE(std::regex_match(p["packColor"].get<std::string>(), color)) << packTitle;
        EXPECT_TRUE(packTitles.insert(packTitle).second) << "duplicate pack " << packTitle;
        EXPECT_FALSE(p["categoryDatas"].empty()) << packTitle;
        // A fresh set for each pack, so two packs may use the same chapter title but one pack may
        // not.
        std::set<std::string> chapterTitles;
        for (const auto& c : p["categoryDatas"]) {
            ASSERT_TRUE(c["displayTitle"].is_string() && c["awardedCoins"].is_number_integer() &&
                        c["levelFilesNum"].is_number_integer());
            const std::string chapterTitle = c["displayTitle"];
            EXPECT_TRUE(std::regex_match(chapterTitle, title)) << chapterTitle;
            EXPECT_TRUE(chapterTitles.insert(chapterTitle).second) << packTitle << "/" << chapterTitle;
            EXPECT_GT(c["awardedCoins"].get<int>(), 0) << chapterTitle;
            EXPECT_GT(c["levelFilesNum"].get<int>(), 0) << chapterTitle;
        }
    }
}

TEST(Catalogue, HoldsAThousandLevelsInChaptersThatStartShort) {
    EXPECT_GE(Data().levels.size(), 1000u);
    std::vector<int> sizes;
    for (const auto& pack : Data().packs) {
        for (const auto& chapter : pack.chapters) {
            sizes.push_back(chapter.levelFilesNum);
        }
    }
    ASSERT_GE(sizes.size(), 4u);
    EXPECT_LE(sizes[0], 5);
    EXPECT_LE(sizes[1], 10);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_LE(sizes[i], 20) << "chapter " << i;
    }
    // Chapters only grow until the last one, which may be cut short.
    for (std::size_t i = 1; i + 1 < sizes.size(); ++i) {
        // Sizes 5, 10, 15, 3 pass: 10 and 15 are compared with their predecessors, while the final
        // 3 is left out.
        EXPECT_GE(sizes[i], sizes[i - 1]) << "chapter " << i;
    }
}

TEST(Catalogue, EveryLevelParsesAndItsIdIsItsGameNumber) {
    for (const auto& level : Data().levels) {
        EXPECT_FALSE(level.info.HasContentError()) << level.resourcePath << ": " << level.info.ContentError();
        // Game numbers count from 1 across the whole catalogue, so an id must change when its
        // level moves.
        EXPECT_EQ(level.info.Id(), std::to_string(level.gameNumber)) << level.resourcePath;
    }
}

TEST(Catalogue, NoLevelFileLiesOutsideTheCatalogue) {
    std::set<std::string> expected;
    for (const auto& level : Data().levels) {
        expected.insert(level.resourcePath);
    }
    const std::filesystem::path root(Data().root);
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "LevelFiles_Grid")) {
        if (entry.is_regular_file()) {
            ++files;
            auto relative = entry.path().lexically_relative(root);
            // Resource paths carry no extension, so level1.json must become level1 before the
            // lookup.
            relative.replace_extension();
            EXPECT_TRUE(expected.contains(relative.generic_string())) << relative;
        }
    }
    // The loop finds files that are not catalogued; the equal count also catches catalogued levels
    // without a file.
    EXPECT_EQ(files, static_cast<int>(expected.size()));
}

}  // namespace
}  // namespace content
