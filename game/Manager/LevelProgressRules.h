#pragma once

#include <vector>

namespace Ferlo {

class LevelInfo;
class SavedLevelData;
class WordInfo;

// How found words and visible grid letters relate in one level's saved state. Pure rules with no scene, so
// word acceptance and hints share them and they can be checked on their own. A saved grid that no longer
// matches its level (content changed since it was written) is read defensively: a cell outside it counts
// as hidden and is never written.
class LevelProgressRules {
  public:
    // The square of the word's letter `index`.
    static int RowOf(const WordInfo& word, int index);
    static int ColOf(const WordInfo& word, int index);

    // Whether the square holds a cell whose letter is not visible yet.
    static bool IsHiddenCell(const SavedLevelData& state, int row, int col);

    // Makes the word's letter `index` visible on the grid.
    static void PlaceLetterOnBoardGrid(SavedLevelData& state, const WordInfo& word, int index);
    static void PlaceWordOnBoardGrid(SavedLevelData& state, const WordInfo& word);

    // Whether every letter of the word is visible. With `shown`, the letters of that word count as visible
    // too, as they will be once it is placed.
    static bool AllLettersVisible(const SavedLevelData& state, const WordInfo& word,
                                  const WordInfo* shown = nullptr);
    // The crossing words not found yet whose letters are all visible, taken at the letters of `word` in
    // letter order. With `asIfFound`, `word` counts as found and placed: what finding it will complete.
    static std::vector<const WordInfo*> CrossingWordsCompletedBy(const LevelInfo& level,
                                                                 const SavedLevelData& state,
                                                                 const WordInfo& word, bool asIfFound);

    // A word all of whose letters are visible counts as found: it is added to the found words (once) and
    // true is returned.
    static bool ChecksIsFoundWord(SavedLevelData& state, const WordInfo& word);
    // The crossing words that the letters of `word` have just completed, in letter order; each is added to
    // the found words.
    static std::vector<const WordInfo*> ChecksForFoundWords(const LevelInfo& level, SavedLevelData& state,
                                                            const WordInfo& word);
    // Every target word has been found.
    static bool IsBoardFinish(const LevelInfo& level, const SavedLevelData& state);

  private:
    static bool InGrid(const SavedLevelData& state, int row, int col);
    // Whether placing the word writes one of its letters into the square.
    static bool IsLetterSquare(const WordInfo& word, int row, int col);
};

}  // namespace Ferlo
