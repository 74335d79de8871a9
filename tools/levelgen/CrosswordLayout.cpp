/*
 * Turns a word list into a crossword by running many greedy trials on a worker pool and keeping
 * the one that scores highest. A trial lays the first word down, then keeps adding the pending
 * word and position with the best value until nothing more fits. Finished trials are compared
 * twice, first within each worker's own slot and then across the slots. Because a trial builds its
 * own board and random stream, the trials need no locking among themselves.
 */
#include "tools/levelgen/CrosswordLayout.h"

#include <algorithm>

namespace levelgen {

double CrosswordLayout::ScreenFill(int letters, int rows, int cols) const {
    // The tighter direction sets the cell size: 5 rows by 10 columns on 1000 x 640 gives min(100,
    // 128) = 100, so 30 letters cover 300000 of 640000, about 0.47.
    const double cell = std::min(settings.areaWidth / cols, settings.areaHeight / rows);
    return letters * cell * cell / (settings.areaWidth * settings.areaHeight);
}

bool CrosswordLayout::FitsArea(const Layout& layout) {
    // The 2.5 ratio stays in integers: 4 rows accept 4 to 10 columns, while 11 fails as 22 > 20.
    return layout.rows <= layout.cols && 2 * layout.cols <= 5 * layout.rows;
}

double CrosswordLayout::Score(const Layout& layout) const {
    // Fill and half the density add at most 1.5 and a bad shape costs 5, so one more word, worth
    // 10, outweighs both together.
    return static_cast<double>(layout.words.size()) * 10.0 +
           ScreenFill(layout.letterCells, layout.rows, layout.cols) + 0.5 * layout.Density() -
           (FitsArea(layout) ? 0.0 : 5.0);
}

Layout CrosswordLayout::Build(const std::vector<std::string>& words, Rng& rng) const {
    struct Best {
        Layout layout;
        double score = -1;
        int trial = -1;
    };
    // One slot per worker, so no two threads write to the same Best.
    std::vector<Best> bestOfWorker(static_cast<std::size_t>(pool.Threads()));
    const std::uint64_t trialSeed = rng.Next();
    pool.Run(settings.trials, [&](int worker, int trial) {
        Rng trialRng = Rng::Stream(trialSeed, static_cast<std::uint64_t>(trial));
        // Trial 0 runs without noise, which keeps the plain greedy layout among the candidates.
        Layout layout = Trial(words, trialRng, trial > 0);
        const double score = Score(layout);
        Best& best = bestOfWorker[static_cast<std::size_t>(worker)];
        if (score > best.score || (score == best.score && trial < best.trial)) {
            best = {std::move(layout), score, trial};
        }
    });
    Best* best = &bestOfWorker.front();
    for (Best& candidate : bestOfWorker) {
        // A slot whose worker got no trial still scores -1 and loses to any real layout, which has
        // at least 10 - 5 from its first word.
        if (candidate.score > best->score ||
            (candidate.score == best->score && candidate.trial >= 0 && candidate.trial < best->trial)) {
            best = &candidate;
        }
    }
    return std::move(best->layout);
}

Layout CrosswordLayout::Trial(const std::vector<std::string>& words, Rng& rng, bool noisy) const {
    CrosswordBoard board;
    // The list must not be empty, as front() needs an element.
    const std::string& first = words.front();
    // The first word lies across the middle, or down it now and then for variety of shapes.
    const bool firstDown = noisy && rng.Chance(0.25);
    const int mid = CrosswordBoard::Span / 2;
    const int half = static_cast<int>(first.size()) / 2;
    board.Place(first, firstDown ? mid - half : mid, firstDown ? mid : mid - half, firstDown);

    std::vector<const std::string*> pending;
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
        pending.push_back(&*word);
    }
    std::vector<CrosswordBoard::Start> starts;
    // Each round tries all remaining words again, since a newly placed word offers new letters to
    // cross. Words that never fit are left out, and the score pays for them.
    while (!pending.empty()) {
        double bestValue = -1e9;
        std::size_t bestWord = 0;
        CrosswordBoard::Start bestStart{};
        bool found = false;
        for (std::size_t w = 0; w < pending.size(); ++w) {
            const std::string& word = *pending[w];
            board.CrossingStarts(word, starts);
            for (const auto& start : starts) {
                // The bounds first: they are cheaper to test than the crossword rules.
                const auto box = board.BoundsWith(word, start.row, start.col, start.vertical);
                if (box.Rows() > settings.maxRows || box.Cols() > settings.maxCols) {
                    continue;
                }
                const int crossings = board.Check(word, start.row, start.col, start.vertical);
                if (crossings < 0) {
                    continue;
                }
                // Crossed letters are already on the board: 12 cells plus a 5-letter word crossing
                // once make 16.
                const int letters = board.LetterCells() + static_cast<int>(word.size()) - crossings;
                // Longer words first keeps later, shorter ones able to fill the gaps.
                double value = ScreenFill(letters, box.Rows(), box.Cols()) +
                               0.5 * letters / static_cast<double>(box.Rows() * box.Cols()) +
                               0.04 * crossings + 0.01 * static_cast<double>(word.size());
                // The noise is worth up to three crossings (3 x 0.04), enough to reorder close
                // choices.
                if (noisy) {
                    value += 0.12 * rng.Real();
                }
                // The strict comparison leaves ties with the word earlier in the list.
                if (value > bestValue) {
                    bestValue = value;
                    bestWord = w;
                    bestStart = start;
                    found = true;
                }
            }
        }
        if (!found) {
            break;
        }
        board.Place(*pending[bestWord], bestStart.row, bestStart.col, bestStart.vertical);
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(bestWord));
    }

    Layout layout;
    layout.words = board.Normalised();
    layout.rows = board.Box().Rows();
    layout.cols = board.Box().Cols();
    layout.letterCells = board.LetterCells();
    return layout;
}

}  // namespace levelgen
