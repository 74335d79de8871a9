#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "game/Entity/LevelInfo.h"
#include "game/Entity/WordInfo.h"

namespace Ferlo {

// What a parsed level must be to be playable: an id, a wheel of a sensible size, words the wheel can spell,
// each word once, and on a grid every word inside the board with crossing words agreeing on their shared
// letter. Anything else would leave the player stuck on a level that cannot be finished, or worse.
// Defined in this header: the level records are compiled into the content tools from a fixed source list.
class LevelContentCheck {
  public:
    // A wheel shows this many letters at least and at most: its layout and its selection tones are made
    // for three to seven.
    static constexpr int MinLetters = 3;
    static constexpr int MaxLetters = 7;

    // The first thing wrong with the level, or empty when it is playable.
    static std::string Problem(const std::string& id, LevelInfo::Type type, std::string_view letters,
                               const std::vector<WordInfo>& words, int rows, int cols);

  private:
    static std::string WordProblem(std::string_view letters, const std::vector<WordInfo>& words);
    static std::string PlacementProblem(const std::vector<WordInfo>& words, int rows, int cols);
    static std::string CrossingProblem(const std::vector<WordInfo>& words, int rows, int cols);

    static unsigned char Folded(char c) {
        return static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c)));
    }
    static bool SameText(std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                                  [](char x, char y) { return Folded(x) == Folded(y); });
    }
    // Whether every letter of the word is on the wheel, as often as the word uses it.
    static bool Spells(std::string_view letters, std::string_view word) {
        std::array<int, 256> left{};
        for (char c : letters) {
            ++left[Folded(c)];
        }
        for (char c : word) {
            if (--left[Folded(c)] < 0) {
                return false;
            }
        }
        return true;
    }
};

inline std::string LevelContentCheck::Problem(const std::string& id, LevelInfo::Type type,
                                              std::string_view letters, const std::vector<WordInfo>& words,
                                              int rows, int cols) {
    if (id.empty()) {
        return "no id";
    }
    if (int(letters.size()) < MinLetters || int(letters.size()) > MaxLetters) {
        return std::to_string(letters.size()) + " letters on the wheel (a wheel holds " +
               std::to_string(MinLetters) + " to " + std::to_string(MaxLetters) + ")";
    }
    if (std::string problem = WordProblem(letters, words); !problem.empty()) {
        return problem;
    }
    if (type != LevelInfo::Type::Grid) {
        return {};
    }
    if (std::string problem = PlacementProblem(words, rows, cols); !problem.empty()) {
        return problem;
    }
    return CrossingProblem(words, rows, cols);
}

inline std::string LevelContentCheck::WordProblem(std::string_view letters,
                                                  const std::vector<WordInfo>& words) {
    if (words.empty()) {
        return "no words";
    }
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i].Word;
        if (word.empty()) {
            return "empty word";
        }
        if (!Spells(letters, word)) {
            return "the wheel " + std::string(letters) + " cannot spell " + word;
        }
        for (size_t j = 0; j < i; ++j) {
            if (SameText(words[j].Word, word)) {
                return "the word " + word + " is listed twice";
            }
        }
    }
    return {};
}

inline std::string LevelContentCheck::PlacementProblem(const std::vector<WordInfo>& words, int rows,
                                                       int cols) {
    if (rows < 1 || cols < 1 || rows > LevelInfo::MaxBoardSide || cols > LevelInfo::MaxBoardSide) {
        return "board size out of range";
    }
    for (const WordInfo& info : words) {
        if (info.BoardRowStartIndex < 0 || info.BoardColStartIndex < 0 || info.BoardRowEndIndex >= rows ||
            info.BoardColEndIndex >= cols) {
            return "word " + info.Word + " leaves the board";
        }
    }
    return {};
}

inline std::string LevelContentCheck::CrossingProblem(const std::vector<WordInfo>& words, int rows,
                                                      int cols) {
    // For every cell, the word that placed a letter there first (or none).
    std::vector<const WordInfo*> owner(size_t(rows) * size_t(cols), nullptr);
    std::vector<char> letter(owner.size(), 0);
    for (const WordInfo& info : words) {
        for (int k = 0; k < info.Length(); ++k) {
            const int row = info.BoardRowStartIndex + (info.IsVerticalOnBoard ? k : 0);
            const int col = info.BoardColStartIndex + (info.IsVerticalOnBoard ? 0 : k);
            const size_t cell = size_t(row) * size_t(cols) + size_t(col);
            const char c = info.Word[size_t(k)];
            if (owner[cell] && Folded(letter[cell]) != Folded(c)) {
                return "the words " + owner[cell]->Word + " and " + info.Word + " disagree at row " +
                       std::to_string(row) + ", column " + std::to_string(col);
            }
            if (!owner[cell]) {
                owner[cell] = &info;
                letter[cell] = c;
            }
        }
    }
    return {};
}

}  // namespace Ferlo
