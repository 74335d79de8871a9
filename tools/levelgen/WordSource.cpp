#include "tools/levelgen/WordSource.h"

#include <algorithm>
#include <fstream>
#include <future>

#include "tools/levelgen/DefinitionsFile.h"
#include "tools/levelgen/TargetForms.h"

namespace levelgen {

namespace {

// Accepts only the plain letters a to z, so capitals, apostrophes, accents and empty lines all
// fall out here.
bool IsLowerWord(std::string_view word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Takes off the carriage return that std::getline leaves in files with Windows line endings;
// IsLowerWord would refuse the word because of it.
std::string StripLine(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
        line.pop_back();
    }
    return line;
}

// Words up to this size level are accepted as extra words even where WordNet does not know them ("airbag").
constexpr int UndefinedRankCeiling = 60;

// How British and Canadian spellings differ from American ones, one change at a time ("colour" -> "color",
// "centre" -> "center", "tyre" -> "tire", "cheque" -> "check").
struct Respelling {
    std::string_view from;
    std::string_view to;
};
// The order matters, as the first change that gives a listed word is kept. The letters are
// replaced wherever they occur in the word, not only at its end.
constexpr std::array<Respelling, 21> Respellings = {{
    {"our", "or"},    {"tre", "ter"}, {"bre", "ber"}, {"re", "er"}, {"ise", "ize"}, {"isa", "iza"},
    {"yse", "yze"},   {"ogue", "og"}, {"ll", "l"},    {"l", "ll"},  {"ae", "e"},    {"oe", "e"},
    {"ence", "ense"}, {"mme", "m"},   {"ou", "o"},    {"y", "i"},   {"ey", "ay"},   {"er", "ur"},
    {"ough", "ow"},   {"que", "ck"},  {"ium", "um"},
}};

// One word a line, lower-case words only.
template <class Add>
void ReadWords(const std::filesystem::path& path, Add add) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        line = StripLine(line);
        if (IsLowerWord(line)) {
            add(std::move(line));
        }
    }
}

// The words of scowl's lists of these kinds up to a size level.
std::unordered_set<std::string> ReadLists(const std::filesystem::path& scowlDir,
                                          const std::vector<std::string>& prefixes, int maxRank) {
    std::unordered_set<std::string> words;
    for (int rank : {10, 20, 35, 40, 50, 55, 60, 70, 80, 95}) {
        if (rank > maxRank) {
            break;
        }
        for (const auto& prefix : prefixes) {
            ReadWords(scowlDir / (prefix + "." + std::to_string(rank)),
                      [&](std::string word) { words.insert(std::move(word)); });
        }
    }
    return words;
}

// Each word form's commonness: the smallest size level listing it.
std::unordered_map<std::string, int> ReadRanks(const std::filesystem::path& scowlDir) {
    std::unordered_map<std::string, int> ranks;
    for (int rank : WordSource::AcceptedRanks) {
        for (const char* list : {"english-words", "american-words"}) {
            ReadWords(scowlDir / (std::string(list) + "." + std::to_string(rank)),
                      [&](std::string word) { ranks.emplace(std::move(word), rank); });
        }
    }
    return ranks;
}

std::unordered_set<std::string> ReadContractionForms(const std::filesystem::path& scowlDir) {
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

// The word lists that do not need WordNet, each read on a thread of its own.
struct ListFiles {
    std::unordered_map<std::string, int> ranks;
    std::unordered_set<std::string> words;          // scowl's words, every size level
    std::unordered_set<std::string> abbreviations;  // scowl's abbreviations, every size level
    std::unordered_set<std::string> variants;       // British and Canadian spellings
    std::unordered_set<std::string> lesserVariants;
    std::unordered_set<std::string> contractions;           // without their apostrophes
    std::optional<std::unordered_set<std::string>> listed;  // the valid-word list; nothing when unreadable

    static ListFiles Read(const WordSourcePaths& paths) {
        const auto& scowl = paths.scowlDir;
        auto read = [](auto function) { return std::async(std::launch::async, std::move(function)); };
        auto ranks = read([&] { return ReadRanks(scowl); });
        auto words = read([&] { return ReadLists(scowl, {"english-words", "american-words"}, 95); });
        auto abbreviations = read([&] {
            return ReadLists(scowl, {"english-abbreviations", "american-abbreviations"}, 95);
        });
        auto variants = read([&] {
            return ReadLists(scowl, {"british-words", "british_z-words", "canadian-words"},
                             WordSource::AcceptedRanks.back());
        });
        auto lesserVariants = read([&] {
            return ReadLists(scowl, {"variant_1-words", "variant_2-words"}, WordSource::AcceptedRanks.back());
        });
        auto contractions = read([&] { return ReadContractionForms(scowl); });
        ListFiles files;
        std::ifstream valid(paths.validList);
        if (valid) {
            files.listed.emplace();
            for (std::string line; std::getline(valid, line);) {
                line = StripLine(line);
                if (IsLowerWord(line) && line.size() >= WordSource::MinLength) {
                    files.listed->insert(std::move(line));
                }
            }
        }
        files.ranks = ranks.get();
        files.words = words.get();
        files.abbreviations = abbreviations.get();
        files.variants = variants.get();
        files.lesserVariants = lesserVariants.get();
        files.contractions = contractions.get();
        return files;
    }
};

// The words for which `keep` says yes, in their order; `keep` runs on the pool's threads.
template <class Keep>
std::vector<std::string> KeptWords(const std::vector<std::string>& words, WorkerPool& pool, Keep keep) {
    std::vector<char> kept(words.size(), 0);
    pool.Run(static_cast<int>(words.size()), [&](int, int i) {
        kept[static_cast<std::size_t>(i)] = keep(words[static_cast<std::size_t>(i)]);
    });
    std::vector<std::string> out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (kept[i] != 0) {
            out.push_back(words[i]);
        }
    }
    return out;
}

}  // namespace

WordSource::WordSource(const WordSourcePaths& paths, WorkerPool& pool) {
    // The word lists are read while WordNet loads.
    auto listsRead = std::async(std::launch::async, [&paths] { return ListFiles::Read(paths); });
    wordNet = WordNet(paths.wordNetDir);
    if (!wordNet.Loaded()) {
        problem = "WordNet not found in " + paths.wordNetDir.string();
        return;
    }
    const auto isOwnWord = [this](const std::string& word) { return wordNet.IsLemma(word); };
    neverAccepted = WordFilter::FromFile(paths.neverAccepted, isOwnWord);
    neverTarget = WordFilter::FromFile(paths.neverTarget, isOwnWord);
    neverTargetForms = WordFilter::FromFile(paths.neverTargetForms, isOwnWord);
    if (!neverAccepted.Loaded() || !neverTarget.Loaded() || !neverTargetForms.Loaded()) {
        problem = "word lists not found: " + paths.neverAccepted.string() + ", " +
                  paths.neverTarget.string() + ", " + paths.neverTargetForms.string();
        return;
    }
    overrides = SenseOverrides::FromFile(paths.senseOverrides);
    ownWords = SenseOverrides::FromFiles({paths.functionWords, paths.addedWords});
    if (!overrides.Loaded() || !ownWords.Loaded()) {
        problem = "curated senses not found: " + paths.senseOverrides.string() + ", " +
                  paths.functionWords.string() + ", " + paths.addedWords.string();
        return;
    }
    ListFiles files = listsRead.get();
    ranks = std::move(files.ranks);
    if (ranks.empty()) {
        problem = "scowl lists not found in " + paths.scowlDir.string();
        return;
    }
    if (!files.listed) {
        problem = "word list not found: " + paths.validList.string();
        return;
    }
    for (const auto& word : files.abbreviations) {
        // "app" and "bro" are words of their own by now, whatever scowl lists them as.
        if (!files.words.contains(word) && !ownWords.Find(word)) {
            abbreviations.insert(word);
        }
    }
    const std::unordered_set<std::string>& listed = *files.listed;
    LoadVariants(files.variants, files.lesserVariants, listed, pool);
    // The rarest words are accepted only where the dictionary can tell the player what they mean.
    validWords =
        KeptWords(std::vector<std::string>(listed.begin(), listed.end()), pool, [&](const auto& word) {
            if (abbreviations.contains(word) || neverAccepted.Refuses(word)) {
                return false;
            }
            const int rank = Rank(word);
            return (rank != 0 && rank <= UndefinedRankCeiling) || DefinitionsFile::Defines(wordNet, word);
        });
    for (const auto& word : ownWords.Words()) {
        if (!neverAccepted.Refuses(word)) {
            validWords.push_back(word);
        }
    }
    std::sort(validWords.begin(), validWords.end());
    validWords.erase(std::unique(validWords.begin(), validWords.end()), validWords.end());
    // A spelling variant stands and falls with its American word.
    std::erase_if(american, [&](const auto& variant) {
        return !std::binary_search(validWords.begin(), validWords.end(), variant.second);
    });
    for (const auto& [variant, base] : american) {
        validWords.push_back(variant);
    }
    std::sort(validWords.begin(), validWords.end());
    validWords.erase(std::unique(validWords.begin(), validWords.end()), validWords.end());
    ChooseTargets(files.contractions, pool);
}

void WordSource::ChooseTargets(const std::unordered_set<std::string>& contractions, WorkerPool& pool) {
    const TargetForms forms(wordNet, abbreviations, [this](const std::string& word) { return Rank(word); });
    const auto isTarget = [&](const std::string& word) {
        const int rank = Rank(word);
        if (rank == 0 || rank > MaxRank || word.size() > MaxLength || american.contains(word) ||
            spellingVariants.contains(word) || neverTarget.Refuses(word) || neverTargetForms.Refuses(word) ||
            !forms.Refusal(word).empty()) {
            return false;
        }
        // "hes", "dont": a contraction written without its apostrophe, unless it is a word of its own.
        if (contractions.contains(word) && !wordNet.IsLemma(word)) {
            return false;
        }
        // Every target must have a readable sense (a curated one or WordNet's), which also drops words whose
        // every sense is vulgar or offensive. Nor may its only sense explain it by itself ("behave: behave in
        // a certain manner").
        const auto definition = Define(word);
        return definition && !WordNet::NamesWord(definition->explain, word);
    };
    for (auto& word : KeptWords(validWords, pool, isTarget)) {
        const int rank = Rank(word);
        targets.push_back({std::move(word), rank});
    }
}

// Text is refused for a word from either list: what may not be a target should not turn up in an
// example either.
bool WordSource::RefusesText(std::string_view text) const {
    return neverAccepted.RefusesAnyWordOf(text) || neverTarget.RefusesAnyWordOf(text);
}

std::optional<Definition> WordSource::Define(std::string_view word) const {
    if (auto definition = overrides.Find(word)) {
        return definition;
    }
    if (auto definition = ownWords.Find(word)) {
        return definition;
    }
    return wordNet.Define(word, [this](std::string_view example) { return RefusesText(example); });
}

// 0 stands for "in no ranked list" and not for the most common level, so callers test for it
// before comparing.
int WordSource::Rank(const std::string& word) const {
    auto it = ranks.find(word);
    return it == ranks.end() ? 0 : it->second;
}

std::string WordSource::Respelled(const std::string& word,
                                  const std::unordered_set<std::string>& listed) const {
    for (const Respelling& r : Respellings) {
        for (auto at = word.find(r.from); at != std::string::npos; at = word.find(r.from, at + 1)) {
            std::string candidate = word;
            candidate.replace(at, r.from.size(), r.to);
            if (candidate != word && listed.contains(candidate) && !abbreviations.contains(candidate)) {
                return candidate;
            }
        }
    }
    return {};
}

void WordSource::LoadVariants(const std::unordered_set<std::string>& variants,
                              const std::unordered_set<std::string>& lesserVariants,
                              const std::unordered_set<std::string>& listed, WorkerPool& pool) {
    // The respellings are looked for on the pool's threads, then taken in the lists' order.
    // `screened`: short and refused words are passed over.
    auto respelled = [&](const std::unordered_set<std::string>& words, bool screened) {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const auto& word : words) {
            pairs.emplace_back(word, std::string());
        }
        pool.Run(static_cast<int>(pairs.size()), [&](int, int i) {
            auto& [word, other] = pairs[static_cast<std::size_t>(i)];
            if (!screened || (word.size() >= MinLength && !neverAccepted.Refuses(word))) {
                other = Respelled(word, listed);
            }
        });
        return pairs;
    };
    // Accepted as the variant of an accepted word: the American spelling must be one.
    for (const auto& [word, other] : respelled(variants, true)) {
        if (other.empty()) {
            continue;
        }
        spellingVariants.insert(word);
        spellingVariants.insert(other);
        if (!listed.contains(word)) {
            american.emplace(word, other);
        }
    }
    // American spellings with a lesser variant ("ax" and "axe", "judgment" and "judgement").
    for (const auto& [word, other] : respelled(lesserVariants, false)) {
        if (!other.empty()) {
            spellingVariants.insert(word);
            spellingVariants.insert(other);
        }
    }
}

}  // namespace levelgen
