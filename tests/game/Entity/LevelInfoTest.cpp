/*
 * Checks what a good level file turns into: its fields, the sorted word list, the end cell of each
 * word, and lookups by text or by cell. Levels are written as JSON with enciphered words, loaded
 * through the fixture, and questioned through LevelInfo. Further tests pin when the file is read,
 * what a list level drops, and that ToFileText writes text which parses back to the same level.
 * Words are kept by length and then alphabet, so an index into Words() is not the position in the
 * file.
 */
#include <nlohmann/json.hpp>

#include "LevelFixture.h"

namespace Ferlo {
namespace {

using nlohmann::json;

class LevelInfoTest : public LevelFixture {
  protected:
    // One entry of the "words" array, with the text enciphered as the parser expects it. Optional
    // keys such as speech or coinIndices are left for the test to add.
    json Word(const std::string& word, bool vertical, int row, int col) {
        return {{"word", Enc(word)}, {"vertical", vertical}, {"rowIndex", row}, {"colIndex", col}};
    }
};

// Keeps the order of the level, so comparing the result checks the sorting along with the texts.
std::vector<std::string> Texts(const LevelInfo& level) {
    std::vector<std::string> texts;
    for (const auto& w : level.Words()) {
        texts.push_back(w.Word);
    }
    return texts;
}

TEST_F(LevelInfoTest, ParsesFieldsAndSortsWordsByLengthThenAlphabet) {
    json file = {{"id", "12"},
                 {"type", 0},
                 {"letters", Enc("TEAM")},
                 {"rowCount", 4},
                 {"colCount", 5},
                 {"words",
                  {Word("TEAM", false, 0, 0), Word("TEA", true, 0, 0), Word("EAT", true, 0, 1),
                   Word("ATE", false, 3, 0)}}};
    // These go on the first word in the file, TEAM. Being the longest it is sorted last, so they
    // are looked for at Words()[3], which shows that the details move with their word.
    file["words"][0]["speech"] = "noun";
    file["words"][0]["explain"] = "a group";
    file["words"][0]["example"] = "the team won";
    file["words"][0]["awardCoins"] = true;
    file["words"][0]["coinIndices"] = {1, 3};
    const LevelInfo level = Load("level1", file.dump());

    EXPECT_FALSE(level.HasContentError());
    EXPECT_EQ(level.Id(), "12");
    EXPECT_EQ(level.LevelBoardType(), LevelInfo::Type::Grid);
    EXPECT_EQ(level.LetterStr(), "TEAM");
    EXPECT_EQ(level.BoardRows(), 4);
    EXPECT_EQ(level.BoardCols(), 5);
    EXPECT_EQ(Texts(level), (std::vector<std::string>{"ATE", "EAT", "TEA", "TEAM"}));
    const WordInfo& team = level.Words()[3];
    EXPECT_EQ(team.speech, "noun");
    EXPECT_EQ(team.explain, "a group");
    EXPECT_EQ(team.example, "the team won");
    EXPECT_TRUE(team.AwardCoins);
    EXPECT_EQ(team.CoinIndices, (std::vector<int>{1, 3}));
    EXPECT_TRUE(level.Words()[0].CoinIndices.empty());
    // The raw text is kept as read, with the words still enciphered and in file order.
    EXPECT_EQ(level.FileContents(), file.dump());
}

TEST_F(LevelInfoTest, EndCellFollowsDirectionAndLength) {
    struct Case {
        bool vertical;
        int rowEnd, colEnd;
    };
    // End cells are inclusive. CAT starts at (2, 1) and has three letters: across it ends at
    // column 1 + 3 - 1 = 3, down it ends at row 2 + 3 - 1 = 4, the last row of the board.
    for (const Case c : {Case{false, 2, 3}, Case{true, 4, 1}}) {
        json file = {{"id", "1"}, {"type", 0}, {"letters", Enc("CAT")}, {"rowCount", 5}, {"colCount", 5}};
        file["words"] = {Word("CAT", c.vertical, 2, 1)};
        const LevelInfo level = Load("level1", file.dump());
        ASSERT_EQ(level.Words().size(), 1u);
        const WordInfo& cat = level.Words()[0];
        EXPECT_EQ(cat.IsVerticalOnBoard, c.vertical);
        EXPECT_EQ(cat.BoardRowStartIndex, 2);
        EXPECT_EQ(cat.BoardColStartIndex, 1);
        EXPECT_EQ(cat.BoardRowEndIndex, c.rowEnd);
        EXPECT_EQ(cat.BoardColEndIndex, c.colEnd);
    }
}

// CAT across row 1 from column 0; ACT down column 1 from row 1, sharing CAT's A at (1, 1).
class LevelLookupTest : public LevelInfoTest {
  protected:
    // Built in the body, since the file must be written through the base fixture first. The
    // optional holds the place until then.
    LevelLookupTest() {
        json file = {{"id", "3"}, {"type", 0}, {"letters", Enc("ACT")}, {"rowCount", 4}, {"colCount", 4}};
        file["words"] = {Word("CAT", false, 1, 0), Word("ACT", true, 1, 1)};
        level.emplace(Load("level3", file.dump()));
    }
    std::optional<LevelInfo> level;
};

TEST_F(LevelLookupTest, FindsWordByTextIgnoringCase) {
    for (const char* text : {"cat", "CAT", "Cat"}) {
        const WordInfo* found = level->GetLevelWordInfo(text);
        ASSERT_NE(found, nullptr) << text;
        EXPECT_EQ(found->Word, "CAT");
    }
    // Only whole words match: neither the start of a word nor a longer text that begins with one
    // is found.
    EXPECT_EQ(level->GetLevelWordInfo("ca"), nullptr);
    EXPECT_EQ(level->GetLevelWordInfo("cats"), nullptr);
}

TEST_F(LevelLookupTest, FindsWordOfADirectionThroughACell) {
    struct Case {
        bool vertical;
        int row, col;
        const char* word;  // nullptr: none
    };
    // The crossing (1, 1) gives a different word for each direction. (1, 2) and (2, 1) lie on one
    // word and must give nothing for the other direction. (3, 1) is ACT's last letter and still
    // counts, while (0, 1) is one row above its start and does not.
    const std::vector<Case> cases = {
        {false, 1, 1, "CAT"}, {true, 1, 1, "ACT"},    {false, 1, 2, "CAT"},   {true, 1, 2, nullptr},
        {true, 3, 1, "ACT"},  {false, 2, 1, nullptr}, {false, 3, 3, nullptr}, {true, 0, 1, nullptr},
    };
    for (const auto& c : cases) {
        const WordInfo* found = level->GetLevelWordInfo(c.vertical, c.row, c.col);
        if (c.word == nullptr) {
            EXPECT_EQ(found, nullptr) << c.row << "," << c.col;
        } else {
            ASSERT_NE(found, nullptr) << c.row << "," << c.col;
            EXPECT_EQ(found->Word, c.word);
        }
    }
}

TEST_F(LevelLookupTest, FindsFirstSortedWordAndLetterIndexThroughACell) {
    struct Case {
        int row, col;
        const char* word;
        int letterIndex;
    };
    // At the crossing (1, 1) ACT sorts before CAT, so ACT wins with its letter 0.
    const std::vector<Case> cases = {
        {1, 1, "ACT", 0}, {1, 0, "CAT", 0}, {1, 2, "CAT", 2},
        {2, 1, "ACT", 1}, {3, 1, "ACT", 2}, {0, 0, nullptr, 0},
    };
    for (const auto& c : cases) {
        // Starts at -1 so that the empty cell (0, 0) shows the call sets the index to 0 even when
        // it finds no word. For a word down the board the index is the row minus the start row:
        // (3, 1) gives 3 - 1 = 2.
        int letterIndex = -1;
        const WordInfo* found = level->GetLevelWordInfo(c.row, c.col, letterIndex);
        EXPECT_EQ(letterIndex, c.letterIndex) << c.row << "," << c.col;
        if (c.word == nullptr) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->Word, c.word);
        }
    }
}

// OWN is given a direction, a start cell and a coin, none of which mean anything in a list. They
// must be dropped without an error, although a start at (2, 2) lies outside a board of 0 x 0.
TEST_F(LevelInfoTest, ListLevelIgnoresBoardAndPlacement) {
    json file = {{"id", "8"}, {"type", 1}, {"letters", Enc("OWN")}};
    file["words"] = {{{"word", Enc("WON")}}, Word("OWN", true, 2, 2)};
    file["words"][1]["coinIndices"] = {0};
    const LevelInfo level = Load("level8", file.dump());
    EXPECT_FALSE(level.HasContentError());
    EXPECT_EQ(level.LevelBoardType(), LevelInfo::Type::List);
    EXPECT_EQ(level.BoardRows(), 0);
    EXPECT_EQ(level.BoardCols(), 0);
    ASSERT_EQ(level.Words().size(), 2u);
    for (const auto& w : level.Words()) {
        EXPECT_FALSE(w.IsVerticalOnBoard);
        EXPECT_EQ(w.BoardRowStartIndex, 0);
        EXPECT_EQ(w.BoardColStartIndex, 0);
        EXPECT_EQ(w.BoardRowEndIndex, 0);
        EXPECT_EQ(w.BoardColEndIndex, 0);
        EXPECT_TRUE(w.CoinIndices.empty());
    }
}

TEST_F(LevelInfoTest, FileIsReadOnFirstParsedValueOnlyAndOnce) {
    // The id is the part that differs, so it tells which version of the file was read.
    auto file = [this](const std::string& id) {
        return json{{"id", id}, {"type", 1}, {"letters", Enc("ABC")}, {"words", {{{"word", Enc("CAB")}}}}}
            .dump();
    };
    const std::string path = WriteLevel("level5", file("first"));
    const LevelInfo level(path, &resources, cipher);
    // Asking for the raw text does not start the read, as the next step proves: the text written
    // after this line is the one that counts.
    EXPECT_TRUE(level.FileContents().empty()) << "made, not read";

    WriteLevel("level5", file("second"));  // not read yet: the new text is what counts
    EXPECT_EQ(level.Id(), "second");
    WriteLevel("level5", file("third"));
    // The third text is on disk but the values of the first read stay. The letters below come from
    // that same read.
    EXPECT_EQ(level.Id(), "second");
    EXPECT_EQ(level.LetterStr(), "ABC");
}

TEST_F(LevelInfoTest, EncoderOutputParsesBackToTheSameLevel) {
    WordInfo won;
    won.Word = "WON";
    won.speech = "verb";
    won.explain = "be the winner";
    won.example = "he won the race";
    won.AwardCoins = true;
    won.CoinIndices = {2};
    won.SetPlacement(false, 0, 0);
    WordInfo own;
    own.Word = "OWN";
    own.SetPlacement(true, 0, 1);
    // WON lies across row 0 and OWN runs down column 1, sharing the O at (0, 1). The crossing has
    // to agree, or the text would be refused when it is read back.
    const LevelInfo written("1", LevelInfo::Type::Grid, "WON", {won, own}, 3, 3);

    // The same cipher must write and read, here the fixture's own. With another one the words
    // would not come back as they were.
    const LevelInfo read = Load("level1", written.ToFileText(&cipher));
    ASSERT_FALSE(read.HasContentError());
    EXPECT_EQ(read.Id(), "1");
    EXPECT_EQ(read.LetterStr(), "WON");
    EXPECT_EQ(read.BoardRows(), 3);
    EXPECT_EQ(read.BoardCols(), 3);
    ASSERT_EQ(read.Words().size(), 2u);
    // Compares by index although the words were passed as WON, OWN. This works because a level
    // made in memory has to hold them in the same order as a parsed one: OWN, then WON.
    for (std::size_t i = 0; i < 2; ++i) {
        const WordInfo& a = written.Words()[i];
        const WordInfo& b = read.Words()[i];
        EXPECT_EQ(a.Word, b.Word);
        EXPECT_EQ(a.speech, b.speech);
        EXPECT_EQ(a.explain, b.explain);
        EXPECT_EQ(a.example, b.example);
        EXPECT_EQ(a.AwardCoins, b.AwardCoins);
        EXPECT_EQ(a.IsVerticalOnBoard, b.IsVerticalOnBoard);
        EXPECT_EQ(a.BoardRowEndIndex, b.BoardRowEndIndex);
        EXPECT_EQ(a.BoardColEndIndex, b.BoardColEndIndex);
        EXPECT_EQ(a.CoinIndices, b.CoinIndices);
    }
    // Shipped files never show a word in clear; the plain form is for inspection.
    const std::string shipped = written.ToFileText(&cipher);
    EXPECT_EQ(shipped.find("WON"), std::string::npos);
    // A null cipher asks for the plain form. Load could not be used on it, as it expects
    // enciphered words.
    EXPECT_EQ(json::parse(written.ToFileText(nullptr))["letters"], "WON");
}

TEST_F(LevelInfoTest, ListEncoderWritesNoPlacementKeys) {
    WordInfo word;
    word.Word = "NOW";
    // The 7 x 7 board is passed on purpose: a list level must leave it out of the file, not write
    // sizes that the reader would ignore.
    const LevelInfo written("9", LevelInfo::Type::List, "NOW", {word}, 7, 7);
    const json file = json::parse(written.ToFileText(&cipher));
    EXPECT_FALSE(file.contains("rowCount"));
    EXPECT_FALSE(file.contains("colCount"));
    EXPECT_FALSE(file["words"][0].contains("rowIndex"));
    EXPECT_FALSE(file["words"][0].contains("coinIndices"));
    EXPECT_EQ(file["type"], 1);
}

}  // namespace
}  // namespace Ferlo
