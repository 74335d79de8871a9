#pragma once

#include <optional>
#include <vector>

namespace engine {
class Random;
}

namespace Ferlo {

class LevelInfo;
class SavedLevelData;
class WordInfo;

// Which letters a hint reveals, from a level and its saved state alone (no scene, no coins).
class HintPicker {
  public:
    struct Target {
        const WordInfo* word = nullptr;
        int letterIndex = 0;
        bool operator==(const Target&) const = default;
    };

    // The next letter a hint would reveal in the word: the first letter not revealed by a hint and, on a
    // grid, not already visible through a crossing word; -1 when the word is found or nothing is left.
    static int GetWordHintIndex(const LevelInfo& level, const SavedLevelData& state, const WordInfo& word);

    // The single hint: the word whose next hint letter comes earliest (the first such word in the level's
    // order on a tie).
    static std::optional<Target> PickSingle(const LevelInfo& level, const SavedLevelData& state);
    // Up to `count` hidden grid cells, drawn at random, each as the first word covering it.
    static std::vector<Target> PickMultipleForGrid(const LevelInfo& level, const SavedLevelData& state,
                                                   int count, engine::Random& random);
    // Up to `count` letters of unfound list words not revealed by a hint yet: a random word, then a random
    // letter of it.
    static std::vector<Target> PickMultipleForList(const LevelInfo& level, const SavedLevelData& state,
                                                   int count, engine::Random& random);

    // Grid squares still hidden: as many letters as a multiple hint can reveal there at most.
    static int HiddenGridCells(const SavedLevelData& state);
    // The word's hint flags, or null when the state has none for it.
    static const std::vector<bool>* HintFlags(const SavedLevelData& state, const WordInfo& word);
};

}  // namespace Ferlo
