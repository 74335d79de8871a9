#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/Entity/LevelInfo.h"
#include "tools/levelgen/CrosswordLayout.h"
#include "tools/levelgen/LevelPlan.h"
#include "tools/levelgen/WordSource.h"

namespace levelgen {

// Builds the levels of a catalogue one after the other. No two levels share the same set of wheel letters or
// half of their targets; a word is a target of at most about one level in fifty; a level holds at most one
// singular/plural pair of targets.
class LevelMaker {
  public:
    // Crossword layouts run on the pool's threads; the levels do not depend on how many there are.
    LevelMaker(const WordSource& words, std::uint64_t seed, WorkerPool& pool);

    // Level `number` (its id is the number); nothing when no letters are left that fit its shape.
    std::optional<Ferlo::LevelInfo> Make(int number);

  private:
    struct Choice {
        std::string base;
        std::vector<std::string> words;  // upper case, base first
        Layout layout;                   // empty for list levels
        double quality = -1;
    };

    // `inflectedAllowed`: the word using every letter may be an -s, -ed or -ing form.
    std::optional<Choice> Choose(const LevelShape& shape, Rng& rng, bool inflectedAllowed);
    std::optional<Choice> Try(int base, const LevelShape& shape, Rng& rng) const;
    std::vector<std::string> PickWords(int base, const LevelShape& shape, Rng& rng) const;
    // Too many of the words are targets of one earlier level already.
    bool SharesHalfWithEarlier(const std::vector<std::string>& words) const;
    // How many levels up to `number` may have a word of this length as a target.
    static int UseCap(int number, std::size_t length);
    void Record(const Ferlo::LevelInfo& level);
    // How many of the base's sub-words are at most this rare.
    int Usable(int base, int rankCeiling) const;
    Ferlo::LevelInfo Finish(int number, const Choice& choice, bool list, Rng& rng) const;
    std::string WheelLetters(int number, const Choice& choice, Rng& rng) const;
    void AddCoins(std::vector<Ferlo::WordInfo>& words, Rng& rng) const;
    void Define(Ferlo::WordInfo& info) const;

    const WordSource& source;
    std::uint64_t seed;
    CrosswordLayout layout;
    std::vector<std::vector<int>> basesByLength;
    std::vector<std::vector<int>> subWords;  // of each target: the targets its letters spell, in index order
    std::vector<std::vector<int>> subRanks;  // of each target: the ranks of those, ascending
    std::unordered_map<std::string, int> keyNumbers;     // anagram key -> its number
    std::vector<int> keyOf;                              // of each target: the number of its anagram key
    std::vector<std::optional<Definition>> definitions;  // of each target
    std::vector<bool> usedKeys;                          // by key number: a level has these letters already
    // Letters, key rank ceiling, rank ceiling, fewest words, whether inflections may use every letter.
    using BasesKey = std::array<int, 5>;
    // The bases that fit each shape tried so far, in length order, less some whose letters are used.
    std::map<BasesKey, std::vector<int>> basesOfShape;
    // By key number: the rank of its commonest full-length word that is no inflection.
    std::vector<int> baseWordRank;
    int rarerBaseWords = 0;  // levels so far given a rarer base word in place of an inflection
    std::unordered_map<std::string, std::vector<int>> levelsOfWord;  // upper case -> earlier level indices
    std::vector<int> levelSizes;
    int current = 0;  // the number of the level being made
};

}  // namespace levelgen
