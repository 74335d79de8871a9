#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tools/levelgen/WordNet.h"

namespace levelgen {

// Where the generator's word data lives on a Debian system.
struct WordSourcePaths {
    std::filesystem::path scowlDir = "/usr/share/dict/scowl";
    std::filesystem::path validList = "/usr/share/dict/american-english-large";
    std::filesystem::path wordNetDir = "/usr/share/wordnet";
    std::filesystem::path blocklist = LW_LEVELGEN_BLOCKLIST;
};

// A word that may be a target word, with its commonness (the smallest scowl size level listing it).
struct TargetWord {
    std::string word;  // lower case
    int rank = 0;
};

// The word lists: the valid-word list the game accepts extra words from, and the target words the levels are
// built of (common, 3 to 7 letters, no names, abbreviations, possessives, contractions or blocked words).
class WordSource {
  public:
    static constexpr int MinLength = 3;
    static constexpr int MaxLength = 7;
    static constexpr int MaxRank = 50;
    static constexpr std::array<int, 5> Ranks = {10, 20, 35, 40, 50};

    explicit WordSource(const WordSourcePaths& paths);

    // Empty when a list is missing (the message says which).
    const std::string& Problem() const { return problem; }

    // Sorted, lower case a-z, at least MinLength letters.
    const std::vector<std::string>& ValidWords() const { return validWords; }
    // Sorted by word.
    const std::vector<TargetWord>& Targets() const { return targets; }
    const WordNet& Dictionary() const { return wordNet; }

    bool IsBlocked(std::string_view word) const;

  private:
    void LoadRanks(const std::filesystem::path& scowlDir, std::unordered_map<std::string, int>& ranks);
    void LoadBlocklist(const std::filesystem::path& path);
    std::unordered_set<std::string> ContractionForms(const std::filesystem::path& scowlDir) const;

    WordNet wordNet;
    std::unordered_set<std::string> blocked;
    std::vector<std::string> validWords;
    std::vector<TargetWord> targets;
    std::string problem;
};

}  // namespace levelgen
