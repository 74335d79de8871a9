#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Entity/WordInfo.h"
#include "game/Utils/LevelCipher.h"

namespace engine {
class Resources;
}

namespace Ferlo {

class LevelIdRegistry;

// One level of the catalogue. The level file is read and parsed the first time a parsed value is asked for;
// position numbers are plain values set by the catalogue and never cause a read.
class LevelInfo {
  public:
    enum class Type { Grid = 0, List = 1 };

    // Larger boards than this are refused as malformed: nothing the game ships comes near it, and the board
    // allocates a slot per square.
    static constexpr int MaxBoardSide = 20;
    // Level files are a few kilobytes; anything far larger, or nested deeper than a level's few containers,
    // is refused before it is parsed into memory.
    static constexpr std::uintmax_t MaxFileBytes = 64 * 1024;
    static constexpr int MaxNesting = 8;

    // `ids`, when given, is shared by every level of one catalogue: a level whose id another already has is
    // refused.
    LevelInfo(std::string filePath, const engine::Resources* resources, LevelCipher cipher = {},
              std::shared_ptr<LevelIdRegistry> ids = nullptr);
    // A level already in memory (the generator's side); it counts as loaded.
    LevelInfo(std::string id, Type type, std::string letters, std::vector<WordInfo> words, int rows,
              int cols);

    // A level parsed from text already in hand, as if it were the file at `filePath`.
    static LevelInfo FromText(std::string filePath, std::string text, LevelCipher cipher = {});

    const std::string& Id() const;
    Type LevelBoardType() const;
    const std::string& LetterStr() const;
    const std::vector<WordInfo>& Words() const;
    int BoardRows() const;
    int BoardCols() const;

    // True when the file is missing or malformed; the level then has no letters and no words.
    bool HasContentError() const;
    const std::string& ContentError() const;

    const std::string& FilePath() const { return filePath; }
    const std::string& FileContents() const { return fileContents; }

    // Whether the file has been read and what it holds is kept in memory.
    bool IsRead() const { return hasLoaded; }
    // Lets go of what was read from the file (its text, letters and words), so that a catalogue of
    // thousands of levels keeps only those in use; the next parsed value reads the file again. A level made
    // in memory or from text in hand, and one whose file failed (so it is not read and reported again),
    // keep what they have. Nothing read from the level before may be used after this call.
    void Release() const;

    // The first word (sorted order) whose text equals `word` ignoring letter case.
    const WordInfo* GetLevelWordInfo(std::string_view word) const;
    // The first word of the given direction whose cells include (rIndex, cIndex).
    const WordInfo* GetLevelWordInfo(bool isVertical, int rIndex, int cIndex) const;
    // The first word of either direction covering (row, col), and the index of that cell's letter in it.
    const WordInfo* GetLevelWordInfo(int row, int col, int& letterIndex) const;

    // The level file's text: enciphered with `cipher`, or with every value in plain text when it is null.
    std::string ToFileText(const LevelCipher* cipher) const;

    int PackIndex = 0;
    int CategoryIndex = 0;
    int LevelIndex = 0;
    int GameLevelNumber = 0;
    int PackLevelNumber = 0;
    int CategoryLevelNumber = 0;

  private:
    void EnsureParsed() const;
    void ParseWordLevelFile() const;
    void ParseText(std::string text) const;
    // Reads the parsed text into the fields; returns the reason when it is not a valid level.
    std::string ReadLevel(std::string_view text) const;
    std::string CheckContent() const;
    void SortWords() const;

    std::string filePath;
    const engine::Resources* resources = nullptr;
    LevelCipher cipher;
    std::shared_ptr<LevelIdRegistry> ids;

    // Filled on the first parsed read; the parse happens once even when it fails.
    mutable std::string fileContents;
    mutable bool hasLoaded = false;
    mutable std::string id;
    mutable Type levelBoardType = Type::Grid;
    mutable std::string letterStr;
    mutable std::vector<WordInfo> wordsList;
    mutable int boardRows = 0;
    mutable int boardCols = 0;
    mutable std::string contentError;
};

}  // namespace Ferlo
