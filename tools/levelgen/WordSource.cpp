#include "tools/levelgen/WordSource.h"

#include <algorithm>
#include <fstream>

namespace levelgen {

namespace {

bool IsLowerWord(std::string_view word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string StripLine(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
        line.pop_back();
    }
    return line;
}

// Words this common may be targets without a WordNet entry: the function words ("the", "and", "you").
constexpr int RankOnlyCeiling = 20;

}  // namespace

WordSource::WordSource(const WordSourcePaths& paths) : wordNet(paths.wordNetDir) {
    if (!wordNet.Loaded()) {
        problem = "WordNet not found in " + paths.wordNetDir.string();
        return;
    }
    LoadBlocklist(paths.blocklist);
    std::unordered_map<std::string, int> ranks;
    LoadRanks(paths.scowlDir, ranks);
    if (ranks.empty()) {
        problem = "scowl lists not found in " + paths.scowlDir.string();
        return;
    }
    std::ifstream valid(paths.validList);
    if (!valid) {
        problem = "word list not found: " + paths.validList.string();
        return;
    }
    for (std::string line; std::getline(valid, line);) {
        line = StripLine(line);
        if (IsLowerWord(line) && line.size() >= MinLength && !IsBlocked(line)) {
            validWords.push_back(line);
        }
    }
    std::sort(validWords.begin(), validWords.end());
    validWords.erase(std::unique(validWords.begin(), validWords.end()), validWords.end());

    const auto contractions = ContractionForms(paths.scowlDir);
    for (const auto& word : validWords) {
        auto rank = ranks.find(word);
        if (rank == ranks.end() || word.size() > MaxLength) {
            continue;
        }
        // "hes", "dont": a contraction written without its apostrophe, unless it is a word of its own.
        if (contractions.contains(word) && !wordNet.IsLemma(word)) {
            continue;
        }
        // Anything rarer must have a readable WordNet sense, which also drops words whose every sense is
        // vulgar or offensive.
        if (rank->second > RankOnlyCeiling && !wordNet.Define(word)) {
            continue;
        }
        if (rank->second <= RankOnlyCeiling && !wordNet.Define(word) && wordNet.IsLemma(word)) {
            continue;  // known to WordNet, but only in senses we do not show
        }
        targets.push_back({word, rank->second});
    }
}

void WordSource::LoadRanks(const std::filesystem::path& scowlDir,
                           std::unordered_map<std::string, int>& ranks) {
    for (int rank : Ranks) {
        for (const char* list : {"english-words", "american-words"}) {
            std::ifstream in(scowlDir / (std::string(list) + "." + std::to_string(rank)));
            for (std::string line; std::getline(in, line);) {
                line = StripLine(line);
                if (IsLowerWord(line)) {
                    ranks.emplace(line, rank);  // the first (smallest) level wins
                }
            }
        }
    }
}

void WordSource::LoadBlocklist(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        problem = "blocklist not found: " + path.string();
        return;
    }
    for (std::string line; std::getline(in, line);) {
        line = StripLine(line);
        if (IsLowerWord(line)) {
            blocked.insert(line);
        }
    }
}

std::unordered_set<std::string> WordSource::ContractionForms(const std::filesystem::path& scowlDir) const {
    std::unordered_set<std::string> forms;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(scowlDir, ec)) {
        if (entry.path().filename().string().starts_with("english-contractions")) {
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                std::string form;
                std::copy_if(line.begin(), line.end(), std::back_inserter(form),
                             [](char c) { return c != '\''; });
                if (IsLowerWord(form)) {
                    forms.insert(form);
                }
            }
        }
    }
    return forms;
}

bool WordSource::IsBlocked(std::string_view word) const {
    // A blocked word also blocks its plural; other inflections are listed themselves, since a looser rule
    // would catch innocent words ("spicy", "butter").
    static constexpr std::array<std::string_view, 3> Endings = {"", "s", "es"};
    for (auto ending : Endings) {
        if (word.size() > ending.size() && word.ends_with(ending) &&
            blocked.contains(std::string(word.substr(0, word.size() - ending.size())))) {
            return true;
        }
    }
    return false;
}

}  // namespace levelgen
