#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace levelgen {

// A word on the board, in board coordinates (row 0, column 0 is the top-left square of the bounding box).
struct Placement {
    std::string word;
    int row = 0;
    int col = 0;
    bool vertical = false;
};

// A crossword under construction on a scratch area larger than any board, so words can grow in every
// direction. It enforces the crossword rules as words are added: letters agree where words cross, every word
// after the first crosses one already placed, and no two words touch side by side or end to end.
class CrosswordBoard {
  public:
    static constexpr int Span = 40;

    struct Bounds {
        int top = Span, left = Span, bottom = -1, right = -1;
        int Rows() const { return bottom - top + 1; }
        int Cols() const { return right - left + 1; }
    };

    // Crossings made by placing the word there, or -1 when the rules forbid it.
    int Check(const std::string& word, int row, int col, bool vertical) const;
    void Place(const std::string& word, int row, int col, bool vertical);
    // The bounding box after placing a word (the word need not be valid).
    Bounds BoundsWith(const std::string& word, int row, int col, bool vertical) const {
        const int n = static_cast<int>(word.size());
        Bounds b = box;
        b.top = std::min(b.top, row);
        b.left = std::min(b.left, col);
        b.bottom = std::max(b.bottom, vertical ? row + n - 1 : row);
        b.right = std::max(b.right, vertical ? col : col + n - 1);
        return b;
    }

    const Bounds& Box() const { return box; }
    int LetterCells() const { return letterCells; }
    bool Empty() const { return placed.empty(); }
    // Placements shifted so the bounding box starts at (0, 0).
    std::vector<Placement> Normalised() const;

    // Candidate starts for a word crossing letters already on the board: (row, col, vertical), into
    // `starts` (cleared first, so one buffer serves a whole layout).
    struct Start {
        int row, col;
        bool vertical;
    };
    void CrossingStarts(const std::string& word, std::vector<Start>& starts) const;

  private:
    struct Cell {
        char letter = 0;
        bool across = false;
        bool down = false;
    };
    // The scratch area has a border of squares that stay empty, so the neighbours of any square inside it
    // can be looked at without a bounds check.
    static constexpr int Stride = Span + 2;
    static int IndexOf(int r, int c) { return (r + 1) * Stride + c + 1; }
    static bool Inside(int r, int c) { return r >= 0 && c >= 0 && r < Span && c < Span; }
    const Cell& At(int r, int c) const { return cells[static_cast<std::size_t>(IndexOf(r, c))]; }
    // Only for squares inside the area or on its border.
    bool Filled(int r, int c) const { return At(r, c).letter != 0; }

    std::array<Cell, Stride * Stride> cells{};
    // The squares holding a letter that a word may still cross (it belongs to one word only), in board
    // order: row by row, as cell indices.
    std::vector<int> open;
    std::vector<Placement> placed;
    Bounds box;
    int letterCells = 0;
};

}  // namespace levelgen
