#include "tools/levelgen/CrosswordBoard.h"

#include <algorithm>
#include <cstdint>

namespace levelgen {

int CrosswordBoard::Check(const std::string& word, int row, int col, bool vertical) const {
    const int dr = vertical ? 1 : 0;
    const int dc = vertical ? 0 : 1;
    const int n = static_cast<int>(word.size());
    if (!Inside(row, col) || !Inside(row + dr * (n - 1), col + dc * (n - 1))) {
        return -1;
    }
    // Nothing directly before the first letter or after the last: that would extend the word. Both squares
    // are inside the area or on its border.
    if (Filled(row - dr, col - dc) || Filled(row + dr * n, col + dc * n)) {
        return -1;
    }
    int crossings = 0;
    for (int i = 0; i < n; ++i) {
        const int r = row + dr * i;
        const int c = col + dc * i;
        const Cell& cell = At(r, c);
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
        const int index = IndexOf(row + dr * i, col + dc * i);
        Cell& cell = cells[static_cast<std::size_t>(index)];
        const auto at = std::lower_bound(open.begin(), open.end(), index);
        if (cell.letter == 0) {
            ++letterCells;
            open.insert(at, index);
        } else if (at != open.end() && *at == index) {
            open.erase(at);  // crossed now: it belongs to two words
        }
        cell.letter = word[i];
        (vertical ? cell.down : cell.across) = true;
    }
    box = BoundsWith(word, row, col, vertical);
    placed.push_back({word, row, col, vertical});
}

// Works on a copy, shifted so that the top row and left column in use become 0.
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
    // Letters fold onto 64 bits: a square whose letter shares a bit with none of the word's is passed over
    // at once; the letters themselves are compared below.
    const auto bit = [](char letter) {
        return std::uint64_t{1} << (static_cast<unsigned char>(letter) & 63);
    };
    std::uint64_t inWord = 0;
    for (char letter : word) {
        inWord |= bit(letter);
    }
    for (const int index : open) {
        const Cell& cell = cells[static_cast<std::size_t>(index)];
        if ((inWord & bit(cell.letter)) == 0) {
            continue;
        }
        const int r = index / Stride - 1;
        const int c = index % Stride - 1;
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
