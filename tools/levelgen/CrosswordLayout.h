#pragma once

#include <string>
#include <vector>

#include "tools/levelgen/CrosswordBoard.h"
#include "tools/levelgen/Rng.h"
#include "tools/levelgen/WorkerPool.h"

namespace levelgen {

// A finished crossword: every placed word and the board size.
struct Layout {
    std::vector<Placement> words;
    int rows = 0;
    int cols = 0;
    int letterCells = 0;

    double Density() const {
        return rows * cols == 0 ? 0.0 : static_cast<double>(letterCells) / (rows * cols);
    }
};

// Lays words out as a compact crossword that fits the board area of the game screen.
class CrosswordLayout {
  public:
    struct Settings {
        int maxRows = 10;
        int maxCols = 10;
        int trials = 150;
        // The screen area the board is shown in, in reference units; cells are squares.
        double areaWidth = 1000;
        double areaHeight = 640;
    };

    // The trials of a layout run on the pool's threads.
    CrosswordLayout(Settings settings, WorkerPool& pool) : settings(settings), pool(pool) {}

    // The best of several randomised greedy trials: as many words as possible (the first word of the list is
    // always placed), then a shape that fits the area, then the largest share of it covered by letters. Each
    // trial draws from a stream of its own seeded from `rng`, and of equal trials the first wins, so the
    // layout is the same however many threads share the trials.
    Layout Build(const std::vector<std::string>& words, Rng& rng) const;

    // Not taller than wide, and not a strip: at most two and a half times as wide as tall.
    static bool FitsArea(const Layout& layout);

    // Share of the board area covered by letter squares when a rows x cols board is drawn as large as it
    // fits.
    double ScreenFill(int letters, int rows, int cols) const;

  private:
    Layout Trial(const std::vector<std::string>& words, Rng& rng, bool noisy) const;
    double Score(const Layout& layout) const;

    Settings settings;
    WorkerPool& pool;
};

}  // namespace levelgen
