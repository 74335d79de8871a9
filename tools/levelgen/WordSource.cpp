#include "tools/levelgen/WordSource.h"

#include <algorithm>
#include <fstream>

#include "tools/levelgen/DefinitionsFile.h"
#include "tools/levelgen/TargetForms.h"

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

// Words up to this size level are accepted as extra words even where WordNet does not know them ("airbag").
constexpr int UndefinedRankCeiling = 60;

// How British and Canadian spellings differ from American ones, one change at a time ("colour" -> "color",
// "centre" -> "center", "tyre" -> "tire", "cheque" -> "check").
struct Respelling {
    std::string_view from;
    std::string_view to;
};
constexpr std::array<Respelling, 21> Respellings = {{
    {"our", "or"},    {"tre", "ter"}, {"bre", "ber"}, {"re", "er"}, {"ise", "ize"}, {"isa", "iza"},
    {"yse", "yze"},   {"ogue", "og"}, {"ll", "l"},    {"l", "ll"},  {"ae", "e"},    {"oe", "e"},
    {"ence", "ense"}, {"mme", "m"},   {"ou", "o"},    {"y", "i"},   {"ey", "ay"},   {"er", "ur"},
    {"ough", "ow"},   {"que", "ck"},  {"ium", "um"},
}};

}  // namespace

WordSource::WordSource(const WordSourcePaths& paths) : wordNet(paths.wordNetDir) {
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
    LoadRanks(paths.scowlDir);
    if (ranks.empty()) {
        problem = "scowl lists not found in " + paths.scowlDir.string();
        return;
    }
    std::ifstream valid(paths.validList);
    if (!valid) {
        problem = "word list not found: " + paths.validList.string();
        return;
    }
    const auto words = ReadLists(paths.scowlDir, {"english-words", "american-words"}, 95);
    for (const auto& word :
         ReadLists(paths.scowlDir, {"english-abbreviations", "american-abbreviations"}, 95)) {
        // "app" and "bro" are words of their own by now, whatever scowl lists them as.
        if (!words.contains(word) && !ownWords.Find(word)) {
            abbreviations.insert(word);
        }
    }
    std::unordered_set<std::string> listed;
    for (std::string line; std::getline(valid, line);) {
        line = StripLine(line);
        if (IsLowerWord(line) && line.size() >= MinLength) {
            listed.insert(line);
        }
    }
    LoadVariants(paths.scowlDir, listed);
    for (const auto& word : listed) {
        if (abbreviations.contains(word) || neverAccepted.Refuses(word)) {
            continue;
        }
        // The rarest words are accepted only where the dictionary can tell the player what they mean.
        const int rank = Rank(word);
        if ((rank == 0 || rank > UndefinedRankCeiling) && !DefinitionsFile::Defines(wordNet, word)) {
            continue;
        }
        validWords.push_back(word);
    }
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
    ChooseTargets(paths.scowlDir);
}

void WordSource::ChooseTargets(const std::filesystem::path& scowlDir) {
    const auto contractions = ContractionForms(scowlDir);
    const TargetForms forms(wordNet, abbreviations, [this](const std::string& word) { return Rank(word); });
    for (const auto& word : validWords) {
        const int rank = Rank(word);
        if (rank == 0 || rank > MaxRank || word.size() > MaxLength || american.contains(word) ||
            spellingVariants.contains(word) || neverTarget.Refuses(word) || neverTargetForms.Refuses(word) ||
            !forms.Refusal(word).empty()) {
            continue;
        }
        // "hes", "dont": a contraction written without its apostrophe, unless it is a word of its own.
        if (contractions.contains(word) && !wordNet.IsLemma(word)) {
            continue;
        }
        // Every target must have a readable sense (a curated one or WordNet's), which also drops words whose
        // every sense is vulgar or offensive.
        // Nor may its only sense explain it by itself ("behave: behave in a certain manner").
        const auto definition = Define(word);
        if (!definition || WordNet::NamesWord(definition->explain, word)) {
            continue;
        }
        targets.push_back({word, rank});
    }
}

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

int WordSource::Rank(const std::string& word) const {
    auto it = ranks.find(word);
    return it == ranks.end() ? 0 : it->second;
}

std::unordered_set<std::string> WordSource::ReadLists(const std::filesystem::path& scowlDir,
                                                      const std::vector<std::string>& prefixes,
                                                      int maxRank) const {
    std::unordered_set<std::string> words;
    for (int rank : {10, 20, 35, 40, 50, 55, 60, 70, 80, 95}) {
        if (rank > maxRank) {
            break;
        }
        for (const auto& prefix : prefixes) {
            std::ifstream in(scowlDir / (prefix + "." + std::to_string(rank)));
            for (std::string line; std::getline(in, line);) {
                line = StripLine(line);
                if (IsLowerWord(line)) {
                    words.insert(line);
                }
            }
        }
    }
    return words;
}

void WordSource::LoadRanks(const std::filesystem::path& scowlDir) {
    for (int rank : AcceptedRanks) {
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

void WordSource::LoadVariants(const std::filesystem::path& scowlDir,
                              const std::unordered_set<std::string>& listed) {
    const auto variants =
        ReadLists(scowlDir, {"british-words", "british_z-words", "canadian-words"}, AcceptedRanks.back());
    for (const auto& word : variants) {
        if (word.size() < MinLength || neverAccepted.Refuses(word)) {
            continue;
        }
        // Accepted as the variant of an accepted word: the American spelling must be one.
        const std::string other = Respelled(word, listed);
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
    for (const auto& word :
         ReadLists(scowlDir, {"variant_1-words", "variant_2-words"}, AcceptedRanks.back())) {
        if (const std::string other = Respelled(word, listed); !other.empty()) {
            spellingVariants.insert(word);
            spellingVariants.insert(other);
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

}  // namespace levelgen
