#include "tools/levelgen/CrosswordBoard.h"

#include <algorithm>

namespace levelgen {

int CrosswordBoard::Check(const std::string& word, int row, int col, bool vertical) const {
    const int dr = vertical ? 1 : 0;
    const int dc = vertical ? 0 : 1;
    const int n = static_cast<int>(word.size());
    if (!Inside(row, col) || !Inside(row + dr * (n - 1), col + dc * (n - 1))) {
        return -1;
    }
    // Nothing directly before the first letter or after the last: that would extend the word.
    if (Filled(row - dr, col - dc) || Filled(row + dr * n, col + dc * n)) {
        return -1;
    }
    int crossings = 0;
    for (int i = 0; i < n; ++i) {
        const int r = row + dr * i;
        const int c = col + dc * i;
        const Cell& cell = cells[r][c];
        if (cell.letter != 0) {
            // A shared square must hold the same letter and belong only to a word of the other direction.
            if (cell.letter != word[i] || (vertical ? cell.down : cell.across)) {
                return -1;
            }
            ++crossings;
        } else if (Filled(r + dc, c + dr) || Filled(r - dc, c - dr)) {
            return -1;  // a new letter beside another word's letter
        }
    }
    if (crossings == n || (!placed.empty() && crossings == 0)) {
        return -1;
    }
    return crossings;
}

void CrosswordBoard::Place(const std::string& word, int row, int col, bool vertical) {
    const int dr = vertical ? 1 : 0;
    const int dc = vertical ? 0 : 1;
    for (int i = 0; i < static_cast<int>(word.size()); ++i) {
        Cell& cell = cells[row + dr * i][col + dc * i];
        if (cell.letter == 0) {
            ++letterCells;
            filled.push_back({row + dr * i, col + dc * i});
        }
        cell.letter = word[i];
        (vertical ? cell.down : cell.across) = true;
    }
    box = BoundsWith(word, row, col, vertical);
    placed.push_back({word, row, col, vertical});
}

CrosswordBoard::Bounds CrosswordBoard::BoundsWith(const std::string& word, int row, int col,
                                                  bool vertical) const {
    const int n = static_cast<int>(word.size());
    Bounds b = box;
    b.top = std::min(b.top, row);
    b.left = std::min(b.left, col);
    b.bottom = std::max(b.bottom, vertical ? row + n - 1 : row);
    b.right = std::max(b.right, vertical ? col : col + n - 1);
    return b;
}

std::vector<Placement> CrosswordBoard::Normalised() const {
    std::vector<Placement> out = placed;
    for (auto& p : out) {
        p.row -= box.top;
        p.col -= box.left;
    }
    return out;
}

void CrosswordBoard::CrossingStarts(const std::string& word, std::vector<Start>& starts) const {
    starts.clear();
    // The squares holding a letter of the word and open to a crossing, in board order (row by row).
    std::array<bool, 256> inWord{};
    for (char letter : word) {
        inWord[static_cast<unsigned char>(letter)] = true;
    }
    std::array<Square, Span * Span> found;
    std::size_t count = 0;
    for (const Square& square : filled) {
        const Cell& cell = cells[square.row][square.col];
        if (inWord[static_cast<unsigned char>(cell.letter)] && !(cell.across && cell.down)) {
            found[count++] = square;
        }
    }
    std::sort(
        found.begin(), found.begin() + static_cast<std::ptrdiff_t>(count),
        [](const Square& a, const Square& b) { return a.row != b.row ? a.row < b.row : a.col < b.col; });
    for (std::size_t k = 0; k < count; ++k) {
        const int r = found[k].row;
        const int c = found[k].col;
        const Cell& cell = cells[r][c];
        for (int i = 0; i < static_cast<int>(word.size()); ++i) {
            if (word[i] == cell.letter) {
                if (cell.across) {
                    starts.push_back({r - i, c, true});
                } else {
                    starts.push_back({r, c - i, false});
                }
            }
        }
    }
}

}  // namespace levelgen
