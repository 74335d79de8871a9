/*
 * Runs the catalogue parser on valid text, on a table of broken texts, on a folder without the
 * resource and on the real content. A Result carries both packs and errors, and the tests hold it
 * to all or nothing: a single bad chapter leaves no packs at all. The last test passes the parsed
 * packs on to GamePlayController and compares its numbering with the level counts in the
 * catalogue. It needs the environment variable LW_CONTENT_DIR to point at the content folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "game/Entity/CatalogueFile.h"
#include "tests/game/Catalogue/CatalogueFixture.h"

using Ferlo::CatalogueFile;

namespace {

// Covers both colour lengths, six and eight digits, and a pack with an empty chapter list, which
// is valid.
constexpr const char* Example = R"({"packs":[
  {"packTitle":"Sunrise","packColor":"#3A7BD5","categoryDatas":[
    {"displayTitle":"First Steps","awardedCoins":5,"levelFilesNum":5},
    {"displayTitle":"Breeze","awardedCoins":10,"levelFilesNum":10}]},
  {"packTitle":"Dusk","packColor":"#11223380","categoryDatas":[]}]})";

TEST(CatalogueFile, ReadsPacksColoursAndChapters) {
    CatalogueFile::Result r = CatalogueFile::Parse(Example);
    // The message is evaluated only when the assertion fails, so front() is not called on an empty
    // error list after a good parse.
    ASSERT_TRUE(r.Ok()) << r.errors.front();
    ASSERT_EQ(r.packs.size(), 2u);
    const Ferlo::PackData& sunrise = r.packs[0];
    EXPECT_EQ(sunrise.packTitle, "Sunrise");
    EXPECT_EQ(sunrise.packColor, engine::Color::FromHex(0x3A7BD5));
    ASSERT_EQ(sunrise.categoryDatas.size(), 2u);
    EXPECT_EQ(sunrise.categoryDatas[0].displayTitle, "First Steps");
    EXPECT_EQ(sunrise.categoryDatas[0].awardedCoins, 5);
    EXPECT_EQ(sunrise.categoryDatas[1].levelFilesNum, 10);
    EXPECT_TRUE(sunrise.categoryDatas[0].LevelDatas.empty()) << "levels are built by the controller";
    // The eight-digit form needs the second argument, while the six-digit colour above is built
    // without it.
    EXPECT_EQ(r.packs[1].packColor, engine::Color::FromHex(0x11223380, true));
    EXPECT_TRUE(r.packs[1].categoryDatas.empty());
}

// The name becomes the last part of the test's name, so it must be unique and may hold only
// characters that are valid there.
struct BadCase {
    const char* name;
    std::string text;
    std::string error;  // a fragment of the reported reason
};

class CatalogueFileErrors : public testing::TestWithParam<BadCase> {};

TEST_P(CatalogueFileErrors, RefusedAsAWholeWithTheReason) {
    CatalogueFile::Result r = CatalogueFile::Parse(GetParam().text);
    EXPECT_FALSE(r.Ok());
    EXPECT_TRUE(r.packs.empty());
    // The reasons are joined so that the fragment may appear in any of them, and a failure prints
    // them all.
    std::string all;
    for (const auto& e : r.errors) {
        all += e + "\n";
    }
    EXPECT_NE(all.find(GetParam().error), std::string::npos) << all;
}

// Wraps the chapter text unchanged in an otherwise valid pack. The text may therefore hold several
// objects separated by commas, as the case with a broken second chapter does.
std::string Pack(const std::string& colour, const std::string& chapter) {
    return R"({"packs":[{"packTitle":"P","packColor":")" + colour + R"(","categoryDatas":[)" + chapter +
           "]}]}";
}

// Being valid, it leaves the colour as the only fault in the colour cases, and it can stand in
// front of a broken chapter.
const std::string GoodChapter = R"({"displayTitle":"C","awardedCoins":5,"levelFilesNum":3})";

// Reported positions count from 1, so the first chapter of the first pack is "pack 1, chapter 1".
// The near misses matter: "#12345" is one digit short, "#12345G" has the right length but a wrong
// digit, and 2.5 is a valid JSON number but not a whole one.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueFileErrors,
    testing::Values(BadCase{"NotJson", "{\"packs\":[", "not valid JSON"},
                    BadCase{"NoPacks", "{}", "has no \"packs\""},
                    BadCase{"PacksNotArray", R"({"packs":{}})", "\"packs\" is not an array"},
                    BadCase{"PackNotObject", R"({"packs":[3]})", "pack 1 is not an object"},
                    BadCase{"MissingTitle", R"({"packs":[{"packColor":"#000000","categoryDatas":[]}]})",
                            "has no \"packTitle\""},
                    BadCase{"BadColour", Pack("#12345", GoodChapter), "not a colour"},
                    BadCase{"ColourNotHex", Pack("#12345G", GoodChapter), "not a colour"},
                    BadCase{"NegativeCount",
                            Pack("#000000", R"({"displayTitle":"C","awardedCoins":5,"levelFilesNum":-1})"),
                            "pack 1, chapter 1: \"levelFilesNum\""},
                    BadCase{"FractionalAward",
                            Pack("#000000", R"({"displayTitle":"C","awardedCoins":2.5,"levelFilesNum":1})"),
                            "\"awardedCoins\""},
                    BadCase{"TitleNotText",
                            Pack("#000000", R"({"displayTitle":7,"awardedCoins":5,"levelFilesNum":1})"),
                            "\"displayTitle\" is not a string"},
                    BadCase{"SecondChapterBroken",
                            Pack("#000000", GoodChapter + R"(,{"displayTitle":"D","awardedCoins":5})"),
                            "chapter 2 has no \"levelFilesNum\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CatalogueFile, MissingResourceIsReportedAndLogged) {
    engine::Log::SetEchoToStderr(false);
    // The capture must exist before Load runs, or the error would be logged with nobody recording
    // it.
    engine::LogCapture logs;
    engine::TempDirectory empty("lw-catalogue-empty");
    engine::Resources resources(empty.Path());
    CatalogueFile::Result r = CatalogueFile::Load(resources);
    EXPECT_FALSE(r.Ok());
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error,
                              "[CatalogueFile] the catalogue resource \"catalogue\" is missing"));
    // The echo setting is static and outlives this test, so it is switched back on for the tests
    // that follow.
    engine::Log::SetEchoToStderr(true);
}

class ShippedCatalogue : public CatalogueFixture {};

// The catalogue the game ships, built the way the scene builds it: level 1 is the first-play level.
TEST_F(ShippedCatalogue, LoadsAndNumbersEveryLevel) {
    const char* contentDir = std::getenv("LW_CONTENT_DIR");
    // getenv gives null when the variable is not set, and a null path must not reach the Resources
    // constructor.
    ASSERT_NE(contentDir, nullptr);
    engine::Resources content(contentDir);
    CatalogueFile::Result r = CatalogueFile::Load(content);
    ASSERT_TRUE(r.Ok());
    // The fixture registered an empty temporary folder; the level files read below have to come
    // from the content folder.
    h.GetScene().SetService(std::make_unique<engine::Resources>(contentDir));
    int total = 0;
    for (const auto& pack : r.packs) {
        for (const auto& category : pack.categoryDatas) {
            total += category.levelFilesNum;
        }
    }
    Ferlo::GamePlayController& c = Build({});
    c.packInfos = r.packs;
    // The packs are assigned after Build has returned, so their levels have to be generated by
    // this explicit call.
    c.GenerateCategoryLevelDatas();
    const auto& lastChapter = c.PackInfos().back().categoryDatas.back();
    // Numbers start at 1 and run on through all packs without gaps, so the last level's number
    // equals the sum of the counts.
    EXPECT_EQ(lastChapter.LevelDatas.back().GameLevelNumber, total);
    const Ferlo::LevelInfo& first = c.PackInfos()[0].categoryDatas[0].LevelDatas[0];
    // Asking for the id and the letters reads the level file, which ties the position in the
    // catalogue to the content stored there.
    EXPECT_EQ(first.Id(), "1");
    EXPECT_EQ(first.LetterStr(), "WON");
    EXPECT_EQ(lastChapter.LevelDatas.back().Id(), std::to_string(total));
}

}  // namespace
