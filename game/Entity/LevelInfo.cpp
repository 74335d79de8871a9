/*
 * Loads one level on demand and answers questions about its words and board. Getters of parsed
 * values go through EnsureParsed, which on first use finds the file, checks its size and passes
 * the text to ParseText and then ReadLevel. The results sit in mutable fields, so a const getter
 * may write to the object. A failure is kept as text in contentError instead of being thrown.
 * Release puts a level read from a file back to the unread state, and the next such getter takes
 * the same path again.
 */
#include "game/Entity/LevelInfo.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "game/Entity/LevelContentCheck.h"
#include "game/Entity/LevelFileField.h"
#include "game/Entity/LevelIdRegistry.h"

namespace Ferlo {

namespace {

std::string TooLarge(std::uintmax_t size) {
    return "file of " + std::to_string(size) + " bytes (a level file holds at most " +
           std::to_string(LevelInfo::MaxFileBytes) + ")";
}

// This form of std::equal takes both ends, so texts of different length compare unequal without
// reading past the shorter one. The casts are needed because tolower is undefined for negative
// char values. Folding works byte by byte.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

// Only stores its arguments. hasLoaded stays false, so a bad path shows up at the first getter of
// a parsed value and not here.
LevelInfo::LevelInfo(std::string filePath, const engine::Resources* resources, LevelCipher cipher,
                     std::shared_ptr<LevelIdRegistry> ids)
    : filePath(std::move(filePath)), resources(resources), cipher(std::move(cipher)), ids(std::move(ids)) {}

// With hasLoaded set and no resources, the getters never look for a file and Release leaves the
// level alone. A List level gets a 0 by 0 board whatever rows and cols say. The words are sorted
// just as parsed ones are, but CheckContent does not run.
LevelInfo::LevelInfo(std::string id, Type type, std::string letters, std::vector<WordInfo> words, int rows,
                     int cols)
    : hasLoaded(true),
      id(std::move(id)),
      levelBoardType(type),
      letterStr(std::move(letters)),
      wordsList(std::move(words)),
      boardRows(type == Type::Grid ? rows : 0),
      boardCols(type == Type::Grid ? cols : 0) {
    SortWords();
}

// The null resources make Release keep the text, which could not be fetched again. No registry is
// passed either, so the level's id is not claimed and cannot clash with another.
LevelInfo LevelInfo::FromText(std::string filePath, std::string text, LevelCipher cipher) {
    LevelInfo level(std::move(filePath), nullptr, std::move(cipher));
    level.ParseText(std::move(text));
    return level;
}

const std::string& LevelInfo::Id() const {
    EnsureParsed();
    return id;
}

LevelInfo::Type LevelInfo::LevelBoardType() const {
    EnsureParsed();
    return levelBoardType;
}

const std::string& LevelInfo::LetterStr() const {
    EnsureParsed();
    return letterStr;
}

const std::vector<WordInfo>& LevelInfo::Words() const {
    EnsureParsed();
    return wordsList;
}

int LevelInfo::BoardRows() const {
    EnsureParsed();
    return boardRows;
}

int LevelInfo::BoardCols() const {
    EnsureParsed();
    return boardCols;
}

bool LevelInfo::HasContentError() const {
    EnsureParsed();
    return !contentError.empty();
}

const std::string& LevelInfo::ContentError() const {
    EnsureParsed();
    return contentError;
}

const WordInfo* LevelInfo::GetLevelWordInfo(std::string_view word) const {
    for (const auto& info : Words()) {
        if (EqualsIgnoringCase(info.Word, word)) {
            return &info;
        }
    }
    return nullptr;
}

const WordInfo* LevelInfo::GetLevelWordInfo(bool isVertical, int rIndex, int cIndex) const {
    for (const auto& info : Words()) {
        if (info.IsVerticalOnBoard == isVertical && info.CoversCell(rIndex, cIndex)) {
            return &info;
        }
    }
    return nullptr;
}

const WordInfo* LevelInfo::GetLevelWordInfo(int row, int col, int& letterIndex) const {
    // Where two words cross, the one earlier in sorted order wins, which is the shorter one if
    // their lengths differ.
    for (const auto& info : Words()) {
        if (info.CoversCell(row, col)) {
            // The distance from the word's start along its own direction: a vertical word starting
            // at row 2 covers row 4 with letter index 2.
            letterIndex =
                info.IsVerticalOnBoard ? row - info.BoardRowStartIndex : col - info.BoardColStartIndex;
            return &info;
        }
    }
    letterIndex = 0;
    return nullptr;
}

// The cipher passed in is independent of the member one, which is used for reading only. A level
// can thus be read with one cipher and written with another, or in plain text. Only the letters
// and the words' text are enciphered; the remaining values stay readable.
std::string LevelInfo::ToFileText(const LevelCipher* withCipher) const {
    EnsureParsed();
    const bool grid = levelBoardType == Type::Grid;
    nlohmann::json words = nlohmann::json::array();
    for (const auto& info : wordsList) {
        words.push_back(info.ToJson(grid, withCipher));
    }
    nlohmann::json level = {
        {"id", id},
        {"type", static_cast<int>(levelBoardType)},
        {"letters", withCipher ? withCipher->Encipher(letterStr) : letterStr},
        {"words", std::move(words)},
    };
    if (grid) {
        level["rowCount"] = boardRows;
        level["colCount"] = boardCols;
    }
    // An indent of -1 puts the enciphered form on one line, while 2 spreads the plain form over
    // indented lines.
    return level.dump(withCipher ? -1 : 2) + "\n";
}

void LevelInfo::Release() const {
    if (!hasLoaded || !resources || !contentError.empty()) {
        return;
    }
    // Swapped out rather than cleared, so their storage goes too.
    std::string().swap(fileContents);
    std::string().swap(id);
    std::string().swap(letterStr);
    std::vector<WordInfo>().swap(wordsList);
    levelBoardType = Type::Grid;
    boardRows = 0;
    boardCols = 0;
    // contentError needs no reset, as the guard above lets only levels without an error get here.
    // The registry still lists the id under this filePath, so claiming it at the next read
    // succeeds.
    hasLoaded = false;
}

void LevelInfo::EnsureParsed() const {
    if (!hasLoaded) {
        ParseWordLevelFile();
    }
}

void LevelInfo::ParseWordLevelFile() const {
    // Marked first, so a file that fails is not read again in this run.
    hasLoaded = true;
    std::optional<std::filesystem::path> file = resources ? resources->Locate(filePath) : std::nullopt;
    // Passing an error code makes file_size report a failure through it instead of throwing out of
    // a getter.
    std::error_code ec;
    const std::uintmax_t size = file ? std::filesystem::file_size(*file, ec) : 0;
    std::optional<std::string> text;
    if (file && !ec && size <= MaxFileBytes) {
        text = resources->LoadText(filePath);
    }
    if (!text) {
        contentError = file && !ec ? TooLarge(size) : "level file not found";
        engine::Log::Error("[LevelInfo] " + filePath + ": " + contentError);
        return;
    }
    ParseText(std::move(*text));
}

void LevelInfo::ParseText(std::string text) const {
    hasLoaded = true;
    fileContents = std::move(text);
    // The size is checked here too because FromText arrives without passing the file check. The
    // limit is inclusive: 65536 bytes are accepted and 65537 are not.
    contentError =
        fileContents.size() > MaxFileBytes ? TooLarge(fileContents.size()) : ReadLevel(fileContents);
    if (!contentError.empty()) {
        // The id stays when it was read, so saved progress keyed by it survives; nothing else is playable.
        letterStr.clear();
        // ReadLevel fills the fields as it goes, so a failure at the third word would otherwise
        // leave the first two in the list.
        wordsList.clear();
        boardRows = 0;
        boardCols = 0;
        engine::Log::Error("[LevelInfo] " + filePath + ": " + contentError);
    }
}

std::string LevelInfo::ReadLevel(std::string_view text) const {
    // Containers nested past the limit are dropped while parsing (never built), and the file is refused.
    bool tooDeep = false;
    using Event = nlohmann::json::parse_event_t;
    const nlohmann::json::parser_callback_t limitNesting = [&tooDeep](int depth, Event event,
                                                                      nlohmann::json&) {
        // A container starting with `depth` others open around it.
        if ((event == Event::object_start || event == Event::array_start) && depth >= MaxNesting) {
            tooDeep = true;
            return false;
        }
        return true;
    };
    // The last argument turns off parse exceptions: broken syntax gives a discarded value, which
    // is tested below.
    const nlohmann::json level = nlohmann::json::parse(text, limitNesting, false);
    // Tested before the shape, since what remains after dropping the deep part can still be an
    // ordinary object that merely lacks some data.
    if (tooDeep) {
        return "nested deeper than " + std::to_string(MaxNesting) + " levels";
    }
    if (level.is_discarded() || !level.is_object()) {
        return "not a JSON object";
    }
    try {
        // Read before anything that can fail on content, so that an error further down still
        // leaves the id in place. A key holding the wrong type throws and ends in the catch below.
        id = level.value("id", std::string());
        const int type = LevelFileField::Int(level, "type");
        // Checked before the cast so the enum holds only its named values. A missing type reads as
        // 0, which is Grid.
        if (type != static_cast<int>(Type::Grid) && type != static_cast<int>(Type::List)) {
            return "unknown board type " + std::to_string(type);
        }
        levelBoardType = static_cast<Type>(type);
        auto letters = cipher.Decipher(level.value("letters", std::string()));
        if (!letters) {
            return "letters do not decipher";
        }
        letterStr = std::move(*letters);
        const bool grid = levelBoardType == Type::Grid;
        // Looked up in place: the file's values are never copied.
        static const nlohmann::json noWords = nlohmann::json::array();
        const auto found = level.find("words");
        // Both branches are const objects that outlive the loop, so the reference binds without a
        // temporary. A missing key behaves as an empty array.
        const nlohmann::json& words = found == level.end() ? noWords : *found;
        if (!words.is_array()) {
            return "words is not an array";
        }
        for (const auto& node : words) {
            auto word = WordInfo::FromJson(node, grid, cipher);
            if (!word) {
                return "a word does not decipher";
            }
            wordsList.push_back(std::move(*word));
        }
        // Sorted before CheckContent runs, so the check sees the words in the order the getters
        // will return.
        SortWords();
        if (grid) {
            boardRows = LevelFileField::Int(level, "rowCount");
            boardCols = LevelFileField::Int(level, "colCount");
        }
    } catch (const nlohmann::json::exception& e) {
        return std::string("malformed value: ") + e.what();
    }
    return CheckContent();
}

std::string LevelInfo::CheckContent() const {
    std::string problem =
        LevelContentCheck::Problem(id, levelBoardType, letterStr, wordsList, boardRows, boardCols);
    // The id is claimed last, so a file refused for its content does not take an id that a good
    // file needs. Claiming again from the same path is accepted.
    if (problem.empty() && ids) {
        if (std::string holder = ids->Claim(id, filePath); !holder.empty()) {
            problem = "the id " + id + " is already the id of " + holder;
        }
    }
    return problem;
}

// Orders by size in bytes, then by byte value: TEA, ATE, TO becomes TO, ATE, TEA. Equal words keep
// their file order. The lookups that return the first match depend on this order.
void LevelInfo::SortWords() const {
    std::stable_sort(wordsList.begin(), wordsList.end(), [](const WordInfo& a, const WordInfo& b) {
        if (a.Word.size() != b.Word.size()) {
            return a.Word.size() < b.Word.size();
        }
        return a.Word < b.Word;
    });
}

}  // namespace Ferlo
