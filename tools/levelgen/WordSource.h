#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tools/levelgen/SenseOverrides.h"
#include "tools/levelgen/WordFilter.h"
#include "tools/levelgen/WordNet.h"
#include "tools/levelgen/WorkerPool.h"

namespace levelgen {

// Where the generator's word data lives: the Debian lists and the generator's own data files.
struct WordSourcePaths {
    std::filesystem::path scowlDir = "/usr/share/dict/scowl";
    std::filesystem::path validList = "/usr/share/dict/american-english-large";
    std::filesystem::path wordNetDir = "/usr/share/wordnet";
    std::filesystem::path neverAccepted = LW_LEVELGEN_DATA_DIR "/never_accepted.txt";
    std::filesystem::path neverTarget = LW_LEVELGEN_DATA_DIR "/never_target.txt";
    std::filesystem::path neverTargetForms = LW_LEVELGEN_DATA_DIR "/never_target_forms.txt";
    std::filesystem::path senseOverrides = LW_LEVELGEN_DATA_DIR "/sense_overrides.txt";
    std::filesystem::path functionWords = LW_LEVELGEN_DATA_DIR "/function_words.txt";
    std::filesystem::path addedWords = LW_LEVELGEN_DATA_DIR "/added_words.txt";
};

// A word that may be a target word, with its commonness (the smallest scowl size level listing it).
struct TargetWord {
    std::string word;  // lower case
    int rank = 0;
};

// The word lists: the valid-word list the game accepts extra words from, and the target words the levels are
// built of (common, 3 to 7 letters, in the forms players use; no names, abbreviations, possessives,
// contractions or words of the two refusal lists).
class WordSource {
  public:
    static constexpr int MinLength = 3;
    static constexpr int MaxLength = 7;
    static constexpr int MaxRank = 50;
    static constexpr std::array<int, 5> Ranks = {10, 20, 35, 40, 50};
    // The sizes the valid-word list reaches; rarer words are accepted only where the dictionary explains
    // them.
    static constexpr std::array<int, 8> AcceptedRanks = {10, 20, 35, 40, 50, 55, 60, 70};

    // The lists are read side by side and checked on the pool's threads.
    WordSource(const WordSourcePaths& paths, WorkerPool& pool);

    // Empty when a list is missing (the message says which).
    const std::string& Problem() const { return problem; }

    // Sorted, lower case a-z, at least MinLength letters.
    const std::vector<std::string>& ValidWords() const { return validWords; }
    // Sorted by word.
    const std::vector<TargetWord>& Targets() const { return targets; }
    const WordNet& Dictionary() const { return wordNet; }
    // British and Canadian spellings accepted as extra words, each with its American spelling.
    const std::unordered_map<std::string, std::string>& AmericanSpellings() const { return american; }
    const WordFilter& NeverAccepted() const { return neverAccepted; }
    // Entries the lists hold only as abbreviations ("abbr", "sec"): never accepted, never targets.
    const std::unordered_set<std::string>& Abbreviations() const { return abbreviations; }
    const WordFilter& NeverTarget() const { return neverTarget; }
    // Forms no ordinary reader knows as words of their own ("sic", "non", "thou", "weer"): accepted, never
    // targets.
    const WordFilter& NeverTargetForms() const { return neverTargetForms; }
    const SenseOverrides& Overrides() const { return overrides; }
    // Words of their own with a curated sense: the function words WordNet lacks ("his", "the") and the common
    // words the lists lack ("app", "kerb"), which are accepted as extra words.
    const SenseOverrides& OwnWords() const { return ownWords; }
    // Accepted words that have another spelling in scowl's variant lists ("color" and "colour", "liter" and
    // "litre"): never targets, so no player's spelling scores only as an extra word.
    const std::unordered_set<std::string>& SpellingVariants() const { return spellingVariants; }
    // A sentence that speaks of what either list refuses.
    bool RefusesText(std::string_view text) const;
    // What the level files say of a word: the override, else WordNet's first readable sense.
    std::optional<Definition> Define(std::string_view word) const;
    // Commonness of a word form (smallest scowl size level listing it), 0 when no list up to 70 does.
    int Rank(const std::string& word) const;

  private:
    void LoadVariants(const std::unordered_set<std::string>& variants,
                      const std::unordered_set<std::string>& lesserVariants,
                      const std::unordered_set<std::string>& listed, WorkerPool& pool);
    // The accepted word a variant spelling respells to, or empty.
    std::string Respelled(const std::string& word, const std::unordered_set<std::string>& listed) const;
    void ChooseTargets(const std::unordered_set<std::string>& contractions, WorkerPool& pool);

    WordNet wordNet;
    WordFilter neverAccepted;
    WordFilter neverTarget;
    WordFilter neverTargetForms;
    SenseOverrides overrides;
    SenseOverrides ownWords;
    std::unordered_set<std::string> spellingVariants;
    std::unordered_map<std::string, int> ranks;
    std::unordered_set<std::string> abbreviations;  // abbreviation-only entries
    std::unordered_map<std::string, std::string> american;
    std::vector<std::string> validWords;
    std::vector<TargetWord> targets;
    std::string problem;
};

}  // namespace levelgen
