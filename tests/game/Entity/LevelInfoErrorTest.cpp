/*
 * Feeds broken, oversized and borderline level files to LevelInfo and checks that a bad one ends
 * as a content error with an empty level, not as a crash or a half-read board. Most tests take one
 * valid level, alter its JSON and hand the text to the fixture's Load(); others use FromText, or
 * build LevelInfo directly to share an id registry or to go without resources. Errors are expected
 * here, so these tests capture the log and switch off its echo to stderr. That switch is shared by
 * the whole program, so each test that turns it off turns it on again at its end.
 */
#include <nlohmann/json.hpp>

#include "LevelFixture.h"
#include "engine/core/Log.h"
#include "game/Entity/LevelIdRegistry.h"

namespace Ferlo {
namespace {

using nlohmann::json;

class LevelInfoErrorTest : public LevelFixture {
  protected:
    // A valid 3 x 3 grid level; each case breaks one thing in it.
    json Valid() {
        json file = {{"id", "4"}, {"type", 0}, {"letters", Enc("WON")}, {"rowCount", 3}, {"colCount", 3}};
        // WON fills row 0 and NOW fills row 2, so they share no cell and altering one does not
        // clash with the other. Three letters take up all three columns, so a start moved by just
        // one column already runs off the board.
        file["words"] = {{{"word", Enc("WON")}, {"vertical", false}, {"rowIndex", 0}, {"colIndex", 0}},
                         {{"word", Enc("NOW")}, {"vertical", false}, {"rowIndex", 2}, {"colIndex", 0}}};
        return file;
    }
};

// Gives the cases below their meaning: if the base level were refused, every altered copy would be
// refused too, whatever was changed in it.
TEST_F(LevelInfoErrorTest, ValidBaseLevelLoads) {
    const LevelInfo level = Load("level4", Valid().dump());
    EXPECT_FALSE(level.HasContentError()) << level.ContentError();
    EXPECT_EQ(level.Words().size(), 2u);
}

TEST_F(LevelInfoErrorTest, MalformedFilesAreContentErrorsThatKeepTheLevelEmpty) {
    struct Case {
        const char* what;
        // Takes the level by value, so a case can alter its copy freely. Most bodies use the comma
        // operator: the assignment or erase runs first, then the altered object is dumped.
        std::function<std::string(json)> text;
    };
    // The two huge starts fail in different ways if handled carelessly: 1e300 does not fit an int
    // at all, while 2147483647 fits a 32-bit int but overflows as soon as the word's length is
    // added to it.
    const std::vector<Case> cases = {
        {"not JSON", [](json) { return std::string("{\"id\": \"4\", "); }},
        {"not an object", [](json) { return std::string("[1, 2]"); }},
        {"empty file", [](json) { return std::string(); }},
        {"letters not Base64", [](json f) { return (f["letters"] = "W*N", f).dump(); }},
        {"letters bad length word", [](json f) { return (f["letters"] = "V09O", f).dump(); }},
        {"word bad length word", [](json f) { return (f["words"][0]["word"] = "AAAAAAAAAAA=", f).dump(); }},
        {"id not a string", [](json f) { return (f["id"] = 4, f).dump(); }},
        {"unknown type", [](json f) { return (f["type"] = 2, f).dump(); }},
        {"words not an array", [](json f) { return (f["words"] = json::object(), f).dump(); }},
        {"word not an object", [](json f) { return (f["words"][0] = 7, f).dump(); }},
        {"vertical not a bool", [](json f) { return (f["words"][0]["vertical"] = "yes", f).dump(); }},
        {"coins not an array", [](json f) { return (f["words"][0]["coinIndices"] = 1, f).dump(); }},
        {"empty word", [](json f) { return (f["words"][0]["word"] = "", f).dump(); }},
        {"word past the right edge", [](json f) { return (f["words"][0]["colIndex"] = 1, f).dump(); }},
        {"word above the board", [](json f) { return (f["words"][0]["rowIndex"] = -1, f).dump(); }},
        {"huge start", [](json f) { return (f["words"][0]["colIndex"] = 1e300, f).dump(); }},
        {"huge start near int max",
         [](json f) { return (f["words"][0]["colIndex"] = 2147483647, f).dump(); }},
        {"no rows", [](json f) { return (f.erase("rowCount"), f).dump(); }},
        {"board too large", [](json f) { return (f["rowCount"] = 100000, f).dump(); }},
        {"no id", [](json f) { return (f.erase("id"), f).dump(); }},
        {"empty id", [](json f) { return (f["id"] = "", f).dump(); }},
        {"no words", [](json f) { return (f["words"] = json::array(), f).dump(); }},
        {"words key missing", [](json f) { return (f.erase("words"), f).dump(); }},
        {"a word the wheel cannot spell",
         [this](json f) { return (f["words"][0]["word"] = Enc("WOW"), f).dump(); }},
        {"a word longer than the wheel",
         [this](json f) { return (f["words"][0]["word"] = Enc("WONT"), f).dump(); }},
        {"the same word twice", [this](json f) { return (f["words"][1] = f["words"][0], f).dump(); }},
        {"the same word in another case",
         [this](json f) {
             f["words"][1] = f["words"][0];
             f["words"][1]["word"] = Enc("won");
             // Moves the copy off the original's row, so the two do not lie on the same cells and
             // the repeated word is what is left to refuse.
             f["words"][1]["rowIndex"] = 2;
             return f.dump();
         }},
        {"crossing letters disagree",
         [this](json f) {
             // NOW down column 1 meets WON's O at (0, 1) with its N.
             f["words"][1] = {{"word", Enc("NOW")}, {"vertical", true}, {"rowIndex", 0}, {"colIndex", 1}};
             return f.dump();
         }},
        {"one letter on the wheel",
         [this](json f) {
             f["letters"] = Enc("W");
             f["words"][0]["word"] = Enc("W");
             return f.dump();
         }},
        // The wheel lays out, and sounds, three to seven letters.
        {"two letters on the wheel",
         [this](json f) {
             f["letters"] = Enc("WO");
             // Replaces both words, because NOW cannot be spelled from W and O and would be an
             // error of its own. WO fits the board and the wheel, so only the number of letters is
             // wrong. json::array says outright that this is a list, since braces around a single
             // value can also be read as the value itself.
             f["words"] =
                 json::array({{{"word", Enc("WO")}, {"vertical", false}, {"rowIndex", 0}, {"colIndex", 0}}});
             return f.dump();
         }},
        {"eight letters on the wheel", [this](json f) { return (f["letters"] = Enc("WONABCDE"), f).dump(); }},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so the error checked below was logged by this case and not
        // by an earlier one.
        engine::LogCapture log;
        engine::Log::SetEchoToStderr(false);
        const LevelInfo level = Load("level4", c.text(Valid()));
        EXPECT_TRUE(level.HasContentError()) << c.what;
        // Nothing read before the fault may remain: a level with letters but no words, or with a
        // board size alone, would look usable to its callers.
        EXPECT_TRUE(level.Words().empty()) << c.what;
        EXPECT_TRUE(level.LetterStr().empty()) << c.what;
        EXPECT_EQ(level.BoardRows(), 0) << c.what;
        // The message has to carry the resource path, or nobody could tell which of many level
        // files is broken.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LevelFiles_Grid/P/C/level4")) << c.what;
        engine::Log::SetEchoToStderr(true);
    }
}

TEST_F(LevelInfoErrorTest, CrossingWordsThatAgreeLoad) {
    json file = Valid();
    // OWN down column 1 shares WON's O at (0, 1).
    file["words"][1] = {{"word", Enc("OWN")}, {"vertical", true}, {"rowIndex", 0}, {"colIndex", 1}};
    // OWN takes the place of NOW, which matters: it ends with its N at (2, 1), where NOW had its
    // O.
    const LevelInfo level = Load("level4", file.dump());
    EXPECT_FALSE(level.HasContentError()) << level.ContentError();
    EXPECT_EQ(level.Words().size(), 2u);
}

// A parser that copied or walked values recursively ran out of stack on files like these.
TEST_F(LevelInfoErrorTest, DeeplyNestedOrHugeFilesAreRefusedWithoutCrashing) {
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    // As many closing as opening brackets, so the text is well-formed JSON and only its depth or
    // size can be the reason to refuse it.
    const auto brackets = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    std::string objects;
    // Each level adds five characters in front and one brace behind, so 10,000 levels come to
    // 60,001 bytes with the 1 in the middle.
    for (int i = 0; i < 10000; ++i) {
        objects += "{\"a\":";
    }
    objects += "1" + std::string(10000, '}');
    json file = Valid();
    // The empty list is the only array in the file, so its dump holds one pair of brackets, which
    // nestedWords finds and replaces with the nested ones.
    file["words"] = json::array();
    const auto nestedWords = [&file, &brackets](size_t depth) {
        std::string text = file.dump();
        return text.replace(text.find("[]"), 2, brackets(depth));
    };
    // The depth cases come in two sizes, so that the limit on size does not hide a missing limit
    // on depth. In the last case spaces follow a valid level, which JSON allows, so its size is
    // all that is wrong with it.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"200,000 nested brackets", brackets(200000)},
        {"nested brackets within the size limit", brackets(30000)},
        {"200,000 nested brackets as the words", nestedWords(200000)},
        {"nested brackets as the words within the size limit", nestedWords(30000)},
        {"nested objects", objects},
        {"padded past the size limit", Valid().dump() + std::string(LevelInfo::MaxFileBytes, ' ')},
    };
    for (const auto& [what, text] : cases) {
        const LevelInfo fromFile = Load("level4", text);
        EXPECT_TRUE(fromFile.HasContentError()) << what;
        EXPECT_TRUE(fromFile.Words().empty()) << what;
        // The same text again without a file: both ways in have to apply the limits.
        const LevelInfo fromText = LevelInfo::FromText("inline/level4", text, cipher);
        EXPECT_TRUE(fromText.HasContentError()) << what;
    }
    // The capture spans the whole loop, so these two lines show that each limit was the stated
    // reason at least once.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nested deeper than"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "a level file holds at most"));
    engine::Log::SetEchoToStderr(true);
}

TEST_F(LevelInfoErrorTest, AnIdAnotherLevelOfTheCatalogueHasIsRefused) {
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    // Shared by the levels below, this is how one of them learns which ids the others have taken.
    auto ids = std::make_shared<LevelIdRegistry>();
    const LevelInfo first(WriteLevel("level4", Valid().dump()), &resources, cipher, ids);
    const LevelInfo second(WriteLevel("level5", Valid().dump()), &resources, cipher, ids);
    // Built and asked before the other, so level4 already holds the id when level5 is judged; in
    // the opposite order level4 would be the one refused.
    EXPECT_FALSE(first.HasContentError()) << first.ContentError();
    EXPECT_TRUE(second.HasContentError());
    EXPECT_TRUE(second.Words().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "LevelFiles_Grid/P/C/level5: the id 4 is already the id of "
                             "LevelFiles_Grid/P/C/level4"));
    // Another copy of the same level (the catalogue's records are copied) is the same level, not a repeat.
    const LevelInfo again(first.FilePath(), &resources, cipher, ids);
    EXPECT_FALSE(again.HasContentError()) << again.ContentError();
    // Without a shared registry, levels know nothing of each other.
    EXPECT_FALSE(LevelInfo(second.FilePath(), &resources, cipher).HasContentError());
    engine::Log::SetEchoToStderr(true);
}

TEST_F(LevelInfoErrorTest, MissingFileIsAContentErrorAndIsNotRetried) {
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    LevelInfo level("LevelFiles_Grid/P/C/level9", &resources, cipher);
    EXPECT_TRUE(level.HasContentError());
    // With no file there is nothing to take an id from, unlike a file whose id can be read but
    // whose letters cannot.
    EXPECT_EQ(level.Id(), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level9"));
    // A valid file now stands at the same path, yet the level built earlier must keep its error: a
    // failed read is final for that object.
    WriteLevel("level9", Valid().dump());
    EXPECT_TRUE(level.HasContentError());
    EXPECT_TRUE(level.Words().empty());
    engine::Log::SetEchoToStderr(true);
}

TEST_F(LevelInfoErrorTest, IdSurvivesAnUnreadableBody) {
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    json file = Valid();
    // Not Base64, so the letters cannot be deciphered, while the id is plain text and still
    // readable.
    file["letters"] = "###";
    const LevelInfo level = Load("level4", file.dump());
    EXPECT_TRUE(level.HasContentError());
    EXPECT_EQ(level.Id(), "4");
    engine::Log::SetEchoToStderr(true);
}

TEST_F(LevelInfoErrorTest, MissingKeysReadAsDefaults) {
    // Leaves out the type, and the word below has nothing but its text. The row count has to stay,
    // since a level without one is refused.
    json file = {{"id", "4"}, {"letters", Enc("WON")}, {"rowCount", 2}, {"colCount", 3}};
    file["words"] = {{{"word", Enc("WON")}}};
    const LevelInfo level = Load("level4", file.dump());
    ASSERT_FALSE(level.HasContentError()) << level.ContentError();
    EXPECT_EQ(level.LevelBoardType(), LevelInfo::Type::Grid);
    const WordInfo& w = level.Words()[0];
    EXPECT_EQ(w.speech, "");
    EXPECT_FALSE(w.AwardCoins);
    EXPECT_FALSE(w.IsVerticalOnBoard);
    // With no start given the word begins at column 0, so its three letters end at 0 + 3 - 1 = 2,
    // the last of the three columns.
    EXPECT_EQ(w.BoardColEndIndex, 2);
    EXPECT_TRUE(w.CoinIndices.empty());
}

TEST_F(LevelInfoErrorTest, TextInHandParsesLikeAFile) {
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    // No file of this name is ever written: the first argument only names the level, and the error
    // for the second text is looked up by it.
    const auto good = LevelInfo::FromText("inline/level4", Valid().dump(), cipher);
    EXPECT_FALSE(good.HasContentError());
    EXPECT_EQ(good.Words().size(), 2u);
    const auto bad = LevelInfo::FromText("inline/level5", "{", cipher);
    EXPECT_TRUE(bad.HasContentError());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "inline/level5"));
    engine::Log::SetEchoToStderr(true);
}

TEST_F(LevelInfoErrorTest, NoResourcesIsAContentError) {
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    // With null resources there is nowhere to read from, which has to end as an ordinary content
    // error and not as a crash.
    const LevelInfo level("LevelFiles_Grid/P/C/level1", nullptr);
    EXPECT_TRUE(level.HasContentError());
    engine::Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace Ferlo
