/*
 * Reads a content directory back and prints figures about its levels, targets and accepted words.
 * Print ranks words by the SCOWL lists, loads the levels in catalogue order and keeps their words,
 * letters and glosses in memory, adding each level to its band as it goes. The figures on bands,
 * repeats, pairs and spellings come from those collections, and PrintWordFigures then adds the
 * ones that need a WordSource. A level's position in the catalogue is its number, so the loading
 * order decides its band. A missing catalogue, a level with a content error or a WordSource
 * problem ends the run with exit code 1.
 */
#include "tools/levelgen/ContentStats.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "engine/platform/Resources.h"
#include "game/Entity/LevelInfo.h"
#include "tools/levelgen/TargetForms.h"

namespace levelgen {

namespace {

// Only these tiers get a column. Print also ranks words from tiers 55, 60 and 70, so the shares
// printed for a band can add up to less than 100.
constexpr std::array<int, 5> Tiers = {10, 20, 35, 40, 50};
// The last level number of each band, in ascending order as the binary search in Print needs.
// Level 100 falls in the first band and level 101 in the second.
constexpr std::array<int, 9> BandEnds = {100, 200, 300, 500, 1000, 2000, 3000, 4500, 6200};

// A file that cannot be opened gives an empty set, so a list missing for some tier adds no words
// and raises no error.
std::unordered_set<std::string> ReadWords(const std::filesystem::path& path) {
    std::unordered_set<std::string> words;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        words.insert(line);
    }
    return words;
}

std::string Lower(std::string text) {
    for (char& c : text) {
        // std::tolower is undefined for negative values, which a plain char may hold; hence the
        // cast first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// The letters, words and cells are sums over the band's levels and become means only when printed.
// A band is created by its first level, so that division is never by zero.
struct Band {
    int levels = 0;
    std::map<int, int> longestByTier;  // tier (0: in no list) -> levels
    double letters = 0;
    double words = 0;
    double cells = 0;
};

template <class Map>
void PrintTop(std::ostream& out, const Map& uses, std::size_t count, double total) {
    std::vector<std::pair<int, std::string>> sorted;
    for (const auto& [word, n] : uses) {
        // Counts are stored negated so that a plain ascending sort puts the highest first and
        // equal counts in alphabetical order. Printing turns the sign back: 3 uses in 200 levels
        // are held as -3 and shown as 3 (1.5).
        sorted.emplace_back(-n, word);
    }
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < std::min(count, sorted.size()); ++i) {
        out << " " << sorted[i].second << " " << -sorted[i].first << " (" << -100.0 * sorted[i].first / total
            << ")";
    }
}

int PrintWordFigures(const std::vector<std::vector<std::string>>& levels,
                     const std::vector<std::string>& letters,
                     const std::map<std::string, std::string>& glossOf,
                     const std::unordered_set<std::string>& accepted, const std::filesystem::path& contentDir,
                     const WordSourcePaths& sources, std::ostream& out) {
    WorkerPool pool(0);
    const WordSource source(sources, pool);
    // The figures from Print are already in the output by now; a problem here cuts off only the
    // rest and makes the exit code 1.
    if (!source.Problem().empty()) {
        out << "levelgen: " << source.Problem() << "\n";
        return 1;
    }
    const auto total = static_cast<double>(levels.size());
    std::map<std::string, int> shortUses;
    int inflected = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        bool anyFull = false;
        bool allInflected = true;
        for (const auto& word : levels[i]) {
            if (word.size() == 3) {
                ++shortUses[word];
            }
            // Length alone decides whether a word uses every letter; letters[i] belongs to
            // levels[i].
            if (word.size() == letters[i].size()) {
                anyFull = true;
                allInflected = allInflected && TargetForms::IsInflection(source.Dictionary(), word);
            }
        }
        // A single full-length word that is not an inflection keeps the level out of the count.
        // anyFull is needed because allInflected stays true for a level with no full-length word.
        inflected += anyFull && allInflected ? 1 : 0;
    }
    out << "most repeated three-letter targets (levels, % of all levels):";
    PrintTop(out, shortUses, 10, total);
    out << "\nlevels whose word using every letter is an -s, -ed or -ing form: " << inflected << " ("
        << 100.0 * inflected / total << "%)\n";

    std::set<std::string> variants;
    std::set<std::string> refused;
    std::set<std::string> circular;
    std::set<std::string> undefined;
    for (const auto& [word, gloss] : glossOf) {
        if (source.SpellingVariants().contains(word) || source.AmericanSpellings().contains(word)) {
            variants.insert(word);
        }
        if (source.NeverAccepted().Refuses(word) || source.NeverTarget().Refuses(word) ||
            source.NeverTargetForms().Refuses(word)) {
            refused.insert(word);
        }
        (gloss.empty() ? undefined : circular).insert(word);
        // Any word with a gloss has just been put in circular; it is taken out again unless the
        // gloss names the word itself.
        if (!gloss.empty() && !WordNet::NamesWord(gloss, word)) {
            circular.erase(word);
        }
    }
    auto list = [&](const std::set<std::string>& words) {
        std::string text;
        for (const auto& w : words) {
            // The length is tested before a word is added, so the text may pass 300 characters by
            // one word. The count printed in front of the list still covers all of them.
            if (text.size() > 300) {
                return text + " ...";
            }
            text += " " + w;
        }
        return text;
    };
    out << "distinct targets: " << glossOf.size() << "\ntargets with another spelling: " << variants.size()
        << list(variants) << "\ntargets a refusal list holds: " << refused.size() << list(refused)
        << "\ntargets without a definition: " << undefined.size() << list(undefined)
        << "\ntargets whose gloss uses the word: " << circular.size() << list(circular) << "\n";

    std::unordered_set<std::string> defined;
    std::ifstream definitions(contentDir / "definitions.txt");
    for (std::string line; std::getline(definitions, line);) {
        // The word is what stands before the first tab; a line without a tab is taken whole.
        defined.insert(line.substr(0, line.find('\t')));
    }
    std::set<std::string> bare;
    for (const auto& word : accepted) {
        if (!defined.contains(word)) {
            bare.insert(word);
        }
    }
    int slurs = 0;
    for (const auto& word : accepted) {
        slurs += source.NeverAccepted().Refuses(word) ? 1 : 0;
    }
    out << "accepted words without a definition: " << bare.size()
        << "\naccepted words a never-accepted line holds: " << slurs << "\n";
    return 0;
}

}  // namespace

int ContentStats::Print(const std::filesystem::path& contentDir, const WordSourcePaths& sources,
                        std::ostream& out) {
    const std::filesystem::path& scowlDir = sources.scowlDir;
    std::ifstream catalogueFile(contentDir / "catalogue.json");
    // With exceptions turned off, a missing or malformed file gives a discarded value, which is
    // not an object and so fails the test below.
    const auto catalogue = nlohmann::json::parse(catalogueFile, nullptr, false);
    if (!catalogue.is_object() || !catalogue.contains("packs")) {
        out << "levelgen: no catalogue.json in " << contentDir.string() << "\n";
        return 1;
    }
    std::unordered_map<std::string, int> rank;
    std::unordered_set<std::string> americanWords;
    // Tiers must go upwards: emplace keeps the first entry, so a word found in several lists gets
    // its lowest tier, the one for the most common words.
    for (int tier : {10, 20, 35, 40, 50, 55, 60, 70}) {
        for (const char* list : {"english-words", "american-words"}) {
            for (const auto& word : ReadWords(scowlDir / (std::string(list) + "." + std::to_string(tier)))) {
                rank.emplace(word, tier);
                americanWords.insert(word);
            }
        }
    }
    engine::Resources resources(contentDir.string());
    std::vector<std::vector<std::string>> levels;
    std::vector<std::string> letters;
    std::map<std::string, std::string> glossOf;  // target -> its gloss in the first level holding it
    std::map<int, Band> bands;
    for (const auto& pack : catalogue["packs"]) {
        for (const auto& chapter : pack["categoryDatas"]) {
            for (int n = 1; n <= chapter.value("levelFilesNum", 0); ++n) {
                const std::string path = "LevelFiles_Grid/" + pack.value("packTitle", "") + "/" +
                                         chapter.value("displayTitle", "") + "/level" + std::to_string(n);
                Ferlo::LevelInfo info(path, &resources);
                // One bad level stops the run before any figure is printed, as figures over part
                // of the catalogue would mislead.
                if (info.HasContentError()) {
                    out << "levelgen: " << path << ": " << info.ContentError() << "\n";
                    return 1;
                }
                std::vector<std::string> words;
                std::string longest;
                for (const auto& w : info.Words()) {
                    words.push_back(Lower(w.Word));
                    const std::string& word = words.back();
                    const int tier = rank.contains(word) ? rank[word] : 0;
                    const int longestTier = rank.contains(longest) ? rank[longest] : 0;
                    // Among words of equal length the one from the higher, rarer tier wins: of two
                    // five-letter words in tiers 20 and 50 the second is kept. A word in no list
                    // has tier 0 and gives way to a listed one.
                    if (word.size() > longest.size() ||
                        (word.size() == longest.size() && tier > longestTier)) {
                        longest = word;
                    }
                }
                levels.push_back(words);
                letters.push_back(info.LetterStr());
                for (const auto& w : info.Words()) {
                    glossOf.emplace(Lower(w.Word), w.explain);
                }
                const int number = static_cast<int>(levels.size());
                // The search leaves out the last end and falls back on it, so the result can be
                // dereferenced for any number; every level past 4500 lands in the last band.
                const int end = *std::lower_bound(BandEnds.begin(), BandEnds.end() - 1, number);
                Band& band = bands[end];
                ++band.levels;
                ++band.longestByTier[rank.contains(longest) ? rank[longest] : 0];
                band.letters += static_cast<double>(info.LetterStr().size());
                band.words += static_cast<double>(words.size());
                band.cells += info.BoardRows() * info.BoardCols();
            }
        }
    }
    const auto total = static_cast<double>(levels.size());
    out << levels.size()
        << " levels\n\nband: levels, mean letters, mean words, mean board cells (grids and lists),"
        << " longest target by scowl tier (% of the band's levels)\n";
    int start = 1;
    // Levels are numbered from 1 without gaps, so the bands present follow one another and each
    // start comes from the end before it. With 150 levels the lines read 1-100 and 101-150.
    for (const auto& [end, band] : bands) {
        out << start << "-" << std::min<int>(end, static_cast<int>(levels.size())) << ": " << band.levels
            << ", " << band.letters / band.levels << ", " << band.words / band.levels << ", "
            << band.cells / band.levels;
        for (int tier : Tiers) {
            auto it = band.longestByTier.find(tier);
            out << ", " << tier << ": "
                << 100.0 * (it == band.longestByTier.end() ? 0 : it->second) / band.levels;
        }
        if (auto none = band.longestByTier.find(0); none != band.longestByTier.end()) {
            out << ", unlisted: " << 100.0 * none->second / band.levels;
        }
        out << "\n";
        start = end + 1;
    }

    std::map<std::string, int> uses;
    std::unordered_map<std::string, std::vector<int>> levelsOf;
    int manyPairs = 0;
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        int pairs = 0;
        for (const auto& a : levels[i]) {
            ++uses[a];
            levelsOf[a].push_back(i);
            // Each two words are tried in both orders, so it does not matter which of them the
            // level lists first.
            for (const auto& b : levels[i]) {
                pairs += TargetForms::IsPluralOf(a, b) ? 1 : 0;
            }
        }
        manyPairs += pairs > 1 ? 1 : 0;
    }
    std::vector<std::pair<int, std::string>> repeated;
    for (const auto& [word, count] : uses) {
        repeated.emplace_back(-count, word);
    }
    std::sort(repeated.begin(), repeated.end());
    out << "\nmost repeated targets (levels, % of all levels):";
    for (std::size_t i = 0; i < std::min<std::size_t>(10, repeated.size()); ++i) {
        out << " " << repeated[i].second << " " << -repeated[i].first << " ("
            << -100.0 * repeated[i].first / total << ")";
    }
    // Only levels that have a word in common are compared, found through levelsOf, and only with
    // later ones, so a pair counts once.
    std::size_t sharing = 0;
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        std::map<int, int> overlap;
        for (const auto& word : levels[i]) {
            for (int j : levelsOf[word]) {
                if (j > i) {
                    ++overlap[j];
                }
            }
        }
        for (const auto& [j, shared] : overlap) {
            // Half is measured against the shorter level: with 5 and 8 targets, 3 shared words
            // count (6 >= 5) and 2 do not (4 < 5).
            sharing += 2 * shared >= static_cast<int>(std::min(levels[i].size(), levels[j].size())) ? 1 : 0;
        }
    }
    out << "\nlevels with more than one singular/plural pair: " << manyPairs
        << "\npairs of levels sharing half or more of their targets: " << sharing;

    const auto accepted = ReadWords(contentDir / "words.txt");
    std::set<std::string> variants;
    for (const char* list : {"british-words", "british_z-words", "canadian-words"}) {
        for (int tier : {10, 20, 35, 40, 50, 55, 60, 70}) {
            for (const auto& word : ReadWords(scowlDir / (std::string(list) + "." + std::to_string(tier)))) {
                // A spelling also found in the American or common English lists is no variant. The
                // set counts a word once even when several regional lists hold it.
                if (!americanWords.contains(word) && accepted.contains(word)) {
                    variants.insert(word);
                }
            }
        }
    }
    out << "\nBritish and Canadian spellings accepted as extra words: " << variants.size() << " (";
    for (const char* word :
         {"centre", "metre", "litre", "fibre", "mould", "tyre", "kerb", "grey", "theatre"}) {
        out << word << (accepted.contains(word) ? " yes" : " no")
            << (std::string_view(word) == "theatre" ? "" : ", ");
    }
    out << ")\naccepted extra words: " << accepted.size() << "\n";
    return PrintWordFigures(levels, letters, glossOf, accepted, contentDir, sources, out);
}

}  // namespace levelgen
