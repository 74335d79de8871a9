#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "engine/core/Log.h"
#include "game/Entity/LevelIdRegistry.h"

namespace Ferlo {
namespace {

using nlohmann::json;

class LevelReleaseTest : public LevelFixture {
  protected:
    LevelReleaseTest() { engine::Log::SetEchoToStderr(false); }
    ~LevelReleaseTest() override { engine::Log::SetEchoToStderr(true); }

    std::string GridLevel() const {
        json file = {{"id", "4"}, {"type", 0}, {"letters", Enc("WON")}, {"rowCount", 3}, {"colCount", 3}};
        file["words"] = {{{"word", Enc("WON")}, {"vertical", false}, {"rowIndex", 0}, {"colIndex", 0}},
                         {{"word", Enc("NOW")}, {"vertical", false}, {"rowIndex", 2}, {"colIndex", 0}}};
        return file.dump();
    }

    static std::vector<std::string> Texts(const LevelInfo& level) {
        std::vector<std::string> texts;
        for (const WordInfo& word : level.Words()) {
            texts.push_back(word.Word);
        }
        return texts;
    }

    engine::LogCapture log;
};

// A catalogue level lets go of its file and reads it again on the next question, with the same answers; in
// a catalogue whose ids are checked, its own id is not taken for another level's.
TEST_F(LevelReleaseTest, AReleasedLevelReadsItsFileAgainWithTheSameValues) {
    auto ids = std::make_shared<LevelIdRegistry>();
    const LevelInfo level(WriteLevel("level4", GridLevel()), &resources, cipher, ids);
    ASSERT_FALSE(level.HasContentError()) << level.ContentError();
    ASSERT_TRUE(level.IsRead());

    level.Release();
    EXPECT_FALSE(level.IsRead());
    EXPECT_TRUE(level.FileContents().empty());

    EXPECT_FALSE(level.HasContentError()) << level.ContentError();
    EXPECT_TRUE(level.IsRead());
    EXPECT_EQ(level.Id(), "4");
    EXPECT_EQ(level.LevelBoardType(), LevelInfo::Type::Grid);
    EXPECT_EQ(level.LetterStr(), "WON");
    EXPECT_EQ(level.BoardRows(), 3);
    EXPECT_EQ(level.BoardCols(), 3);
    EXPECT_EQ(Texts(level), (std::vector<std::string>{"NOW", "WON"}));
    EXPECT_EQ(level.FileContents(), GridLevel());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[LevelInfo]"));
}

// What has no file to read again, and a file that failed, stay as they are: a broken level is not read and
// reported a second time.
TEST_F(LevelReleaseTest, WhatCannotBeReadAgainIsKept) {
    struct Case {
        const char* what;
        std::function<LevelInfo()> make;
        const char* letters;
        bool broken;
    };
    const std::vector<Case> cases = {
        {"made in memory",
         [] {
             WordInfo won;
             won.Word = "WON";
             return LevelInfo("1", LevelInfo::Type::List, "WON", {won}, 0, 0);
         },
         "WON", false},
        {"from text in hand",
         [this] { return LevelInfo::FromText("LevelFiles_Grid/P/C/level2", GridLevel(), cipher); }, "WON",
         false},
        {"missing file", [this] { return LevelInfo("LevelFiles_Grid/P/C/level3", &resources, cipher); }, "",
         true},
        {"malformed file", [this] { return Load("level5", "{\"id\": "); }, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        const LevelInfo level = c.make();
        ASSERT_EQ(level.HasContentError(), c.broken) << level.ContentError();
        const size_t reports = log.Messages().size();

        level.Release();
        EXPECT_TRUE(level.IsRead());
        EXPECT_EQ(level.HasContentError(), c.broken);
        EXPECT_EQ(level.LetterStr(), c.letters);
        EXPECT_EQ(log.Messages().size(), reports) << "read and reported again";
    }
}

}  // namespace
}  // namespace Ferlo
