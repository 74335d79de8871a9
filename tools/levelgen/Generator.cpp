/*
 * Generates a whole catalogue of levels and writes it to the output directory together with its
 * word list and offline dictionary. Inputs are checked first; then the levels are made one by one
 * in catalogue order, since the maker remembers words and letters used by earlier levels.
 * Meanwhile two background tasks remove old level files and build the dictionary. The levels stay
 * in memory until the removal is done, and are then written in parallel.
 */
#include "tools/levelgen/Generator.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>

#include "tools/levelgen/CataloguePlan.h"
#include "tools/levelgen/DefinitionsFile.h"
#include "tools/levelgen/LevelMaker.h"
#include "tools/levelgen/WorkerPool.h"

namespace levelgen {

namespace {

struct Statistics {
    std::map<int, int> levelsByLetters;
    int words = 0;
    // Starts above any real count, so the first level sets it.
    int minWords = 1 << 30;
    int maxWords = 0;
    int lists = 0;
    int grids = 0;
    // A sum over the grid levels; Print divides it by their number.
    double density = 0;
    int tallBoards = 0;
    // Counts single words that have an explanation, not levels.
    int fullyDefined = 0;
    int totalWords = 0;

    void Add(const Ferlo::LevelInfo& level) {
        ++levelsByLetters[static_cast<int>(level.LetterStr().size())];
        const int n = static_cast<int>(level.Words().size());
        words += n;
        minWords = std::min(minWords, n);
        maxWords = std::max(maxWords, n);
        for (const auto& w : level.Words()) {
            ++totalWords;
            fullyDefined += w.explain.empty() ? 0 : 1;
        }
        // List levels have no board, so they leave before the density division by rows times
        // columns.
        if (level.LevelBoardType() == Ferlo::LevelInfo::Type::List) {
            ++lists;
            return;
        }
        ++grids;
        // Keyed by square, so a crossing counts once: two crossing 5-letter words fill 9 cells,
        // which is 0.36 of a 5 x 5 board.
        std::map<std::pair<int, int>, bool> cells;
        for (const auto& w : level.Words()) {
            for (int k = 0; k < w.Length(); ++k) {
                cells[{w.BoardRowStartIndex + (w.IsVerticalOnBoard ? k : 0),
                       w.BoardColStartIndex + (w.IsVerticalOnBoard ? 0 : k)}] = true;
            }
        }
        density += static_cast<double>(cells.size()) / (level.BoardRows() * level.BoardCols());
        tallBoards += level.BoardRows() > level.BoardCols() ? 1 : 0;
    }

    // The level count is a divisor and must not be zero; a catalogue without grids is handled
    // separately.
    void Print(std::ostream& out, int levels) const {
        out << "levels by letter count:";
        for (const auto& [letters, count] : levelsByLetters) {
            out << " " << letters << ":" << count;
        }
        out << "\nwords per level: mean " << static_cast<double>(words) / levels << ", min " << minWords
            << ", max " << maxWords << "\ngrid levels " << grids << ", list levels " << lists << " ("
            << 100.0 * lists / levels << "%)\nmean grid density " << (grids ? density / grids : 0)
            << ", boards taller than wide " << tallBoards << "\nwords with a definition " << fullyDefined
            << " of " << totalWords << "\n";
    }
};

bool WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps each newline a single byte on Windows too, so the output does not vary
    // with the platform.
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int Generator::Run(std::ostream& report) const {
    const auto started = std::chrono::steady_clock::now();
    if (options.outDir.empty()) {
        report << "levelgen: no output directory given\n";
        return 1;
    }
    WorkerPool pool(options.threads);
    const WordSource source(options.sources, pool);
    if (!source.Problem().empty()) {
        report << "levelgen: " << source.Problem() << "\n";
        return 1;
    }
    report << "valid words " << source.ValidWords().size() << ", target words " << source.Targets().size()
           << "\n";

    // This check and those above come before the old level files are removed, so a failure here
    // leaves the previous levels in place.
    const auto packs = CataloguePlan::Build(options.levels);
    if (packs.empty()) {
        report << "levelgen: no pack and chapter names in tools/levelgen/catalogue_names.txt\n";
        return 1;
    }
    const auto levelDir = options.outDir / "LevelFiles_Grid";
    // Files of an older, larger catalogue must not linger; they are removed while the levels are made.
    auto oldLevelsRemoved = std::async(std::launch::async, [&levelDir] {
        // With an error code remove_all does not throw, and a missing directory is no error, as on
        // a first run.
        std::error_code ec;
        std::filesystem::remove_all(levelDir, ec);
    });

    // The offline dictionary does not depend on the levels: it is built beside them.
    auto definitionsBuilt = std::async(std::launch::async, [&source] {
        // Runs beside the level loop on the same word source, so neither side may change it.
        return DefinitionsFile::Build(source.Dictionary(), source.ValidWords(), source.AmericanSpellings(),
                                      source.Overrides(), source.OwnWords());
    });
    LevelMaker maker(source, options.seed, pool);
    Statistics stats;
    std::vector<std::pair<std::filesystem::path, Ferlo::LevelInfo>> levelFiles;
    int number = 0;
    for (const auto& pack : packs) {
        for (const auto& chapter : pack.categoryDatas) {
            for (int n = 1; n <= chapter.levelFilesNum; ++n) {
                // The number runs on through the whole catalogue, while n restarts in each chapter
                // and goes into the path. After a first chapter of 10 levels, the next one's n = 1
                // is level 11.
                auto level = maker.Make(++number);
                // Both tasks may still be running on this return. Futures from std::async wait in
                // their destructors, and these are destroyed before the word source and path the
                // tasks refer to.
                if (!level) {
                    report << "levelgen: no letters left for level " << number << "\n";
                    return 1;
                }
                // Must come before the level is moved into the list below.
                stats.Add(*level);
                levelFiles.emplace_back(
                    options.outDir / (CataloguePlan::LevelPath(pack, chapter, n) + ".json"),
                    std::move(*level));
            }
        }
    }
    // Nothing may be created under the level directory before this wait ends, or the removal could
    // delete it again.
    oldLevelsRemoved.get();
    // Directories first, one thread: the files then go out in parallel.
    std::error_code ec;
    for (const auto& file : levelFiles) {
        std::filesystem::create_directories(file.first.parent_path(), ec);
    }
    // Chars rather than vector<bool>, whose neighbouring elements share bytes: here each parallel
    // task writes to a memory location of its own.
    std::vector<char> written(levelFiles.size(), 0);
    pool.Run(static_cast<int>(levelFiles.size()), [&](int, int i) {
        const auto& [path, level] = levelFiles[static_cast<std::size_t>(i)];
        written[static_cast<std::size_t>(i)] = WriteText(path, level.ToFileText(&options.cipher)) ? 1 : 0;
    });
    // The flags share their index with the level files, so the first zero gives the path to
    // report.
    if (auto unwritten = std::find(written.begin(), written.end(), 0); unwritten != written.end()) {
        report << "levelgen: cannot write "
               << levelFiles[static_cast<std::size_t>(unwritten - written.begin())].first << "\n";
        return 1;
    }

    std::string words;
    for (const auto& w : source.ValidWords()) {
        words += w + "\n";
    }
    // Waits for the dictionary task and rethrows an exception it ended with.
    const auto definitions = definitionsBuilt.get();
    // The first write that fails skips the remaining ones.
    if (!WriteText(options.outDir / "catalogue.json", CataloguePlan::ToJson(packs).dump(2) + "\n") ||
        !WriteText(options.outDir / "words.txt", words) ||
        !WriteText(options.outDir / "definitions.txt", definitions.text)) {
        report << "levelgen: cannot write to " << options.outDir << "\n";
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    report << "wrote " << number << " levels in " << packs.size() << " packs to " << options.outDir.string()
           << " in " << seconds << " s\n";
    // After the loop the running number equals the count of levels made.
    stats.Print(report, number);
    // Whole KiB, rounded down: 2047 bytes show as 1.
    report << "valid words in the offline dictionary " << definitions.definedWords << " of "
           << source.ValidWords().size() << " (" << definitions.text.size() / 1024 << " KiB)\n";
    return 0;
}

}  // namespace levelgen
