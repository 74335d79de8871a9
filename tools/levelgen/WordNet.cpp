#include "tools/levelgen/WordNet.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace levelgen {

namespace {

constexpr std::size_t MaxExplain = 110;
constexpr std::size_t MaxExample = 120;

// Usage domains whose members a player should not be shown.
const std::vector<std::string> BlockedDomainNames = {
    "slang",    "vulgarism",  "obscenity", "ethnic_slur", "disparagement", "profanity",
    "archaism", "trade_name", "trademark", "dirty_word",  "derogation",
};

// A gloss that says this about itself is not shown either.
const std::vector<std::string> BlockedGlossWords = {
    "offensive", "vulgar", "obscene", "derogatory", "disparaging", "slang", "slur", "contemptuous",
};

struct Suffix {
    const char* from;
    const char* to;
};

// Detachment rules for regular inflections, per part of speech (noun, verb, adjective, adverb).
const std::array<std::vector<Suffix>, 4> Detachments = {{
    {{"s", ""},
     {"ses", "s"},
     {"xes", "x"},
     {"zes", "z"},
     {"ches", "ch"},
     {"shes", "sh"},
     {"men", "man"},
     {"ies", "y"}},
    {{"s", ""}, {"ies", "y"}, {"es", "e"}, {"es", ""}, {"ed", "e"}, {"ed", ""}, {"ing", "e"}, {"ing", ""}},
    {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}},
    {},
}};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" ;:,");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" ;:,");
    return std::string(text.substr(first, last - first + 1));
}

bool ContainsWord(std::string_view text, std::string_view word) {
    const std::string lower = Lower(text);
    for (auto pos = lower.find(word); pos != std::string::npos; pos = lower.find(word, pos + 1)) {
        const bool startOk = pos == 0 || !std::isalpha(static_cast<unsigned char>(lower[pos - 1]));
        const std::size_t end = pos + word.size();
        const bool endOk = end == lower.size() || !std::isalpha(static_cast<unsigned char>(lower[end]));
        if (startOk && endOk) {
            return true;
        }
    }
    return false;
}

std::string Shorten(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) {
        return text;
    }
    // Prefer ending at one of the gloss's own clause breaks.
    const auto clause = text.rfind("; ", limit);
    if (clause != std::string::npos && clause > limit / 4) {
        return text.substr(0, clause);
    }
    const auto space = text.rfind(' ', limit - 3);
    return text.substr(0, space == std::string::npos ? limit - 3 : space) + "...";
}

std::vector<std::string> Split(std::string_view line) {
    std::vector<std::string> tokens;
    std::istringstream in{std::string(line)};
    for (std::string token; in >> token;) {
        tokens.push_back(token);
    }
    return tokens;
}

}  // namespace

WordNet::WordNet(const std::filesystem::path& dir) {
    const std::array<std::pair<const char*, const char*>, 4> names = {
        {{"noun", "noun"}, {"verb", "verb"}, {"adj", "adjective"}, {"adv", "adverb"}}};
    for (std::size_t p = 0; p < parts.size(); ++p) {
        PartOfSpeech& pos = parts[p];
        pos.name = names[p].first;
        pos.speech = names[p].second;
        pos.data = ReadFile(dir / ("data." + pos.name));
        std::istringstream index(ReadFile(dir / ("index." + pos.name)));
        for (std::string line; std::getline(index, line);) {
            if (line.empty() || line[0] == ' ') {
                continue;  // licence header
            }
            const auto t = Split(line);
            if (t.size() < 4) {
                continue;
            }
            const std::size_t synsets = std::stoul(t[2]);
            const std::size_t pointers = std::stoul(t[3]);
            const std::size_t tagged = 4 + pointers + 1;
            if (t.size() < tagged + 1 + synsets) {
                continue;
            }
            IndexEntry entry;
            entry.taggedSenses = std::stoi(t[tagged]);
            for (std::size_t i = 0; i < synsets; ++i) {
                entry.offsets.push_back(static_cast<std::uint32_t>(std::stoul(t[tagged + 1 + i])));
            }
            pos.index.emplace(t[0], std::move(entry));
        }
        std::istringstream exc(ReadFile(dir / (pos.name + ".exc")));
        for (std::string line; std::getline(exc, line);) {
            auto t = Split(line);
            if (t.size() >= 2) {
                pos.exceptions[t[0]].assign(t.begin() + 1, t.end());
            }
        }
    }
    loaded = !parts[0].index.empty() && !parts[0].data.empty();
    LoadBlockedDomains();
}

void WordNet::LoadBlockedDomains() {
    for (const auto& name : BlockedDomainNames) {
        auto it = parts[0].index.find(name);
        if (it != parts[0].index.end()) {
            blockedDomains.insert(it->second.offsets.begin(), it->second.offsets.end());
        }
    }
}

bool WordNet::IsLemma(std::string_view word) const {
    const std::string key(word);
    return std::any_of(parts.begin(), parts.end(),
                       [&](const PartOfSpeech& p) { return p.index.contains(key); });
}

std::vector<WordNet::Candidate> WordNet::Candidates(const std::string& word) const {
    std::vector<Candidate> candidates;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const PartOfSpeech& pos = parts[p];
        auto add = [&](const std::string& lemma, bool inflected) {
            auto it = pos.index.find(lemma);
            if (it == pos.index.end()) {
                return;
            }
            for (const auto& c : candidates) {
                if (c.pos == &pos && c.lemma == lemma) {
                    return;
                }
            }
            candidates.push_back({&pos, lemma, &it->second, inflected});
        };
        add(word, false);
        if (auto exc = pos.exceptions.find(word); exc != pos.exceptions.end()) {
            for (const auto& base : exc->second) {
                add(base, true);
            }
        }
        for (const auto& rule : Detachments[p]) {
            const std::string_view from = rule.from;
            if (word.size() > from.size() + 1 && word.ends_with(from)) {
                add(word.substr(0, word.size() - from.size()) + rule.to, true);
            }
        }
    }
    // The most used reading first; the word's own entry before an inflection; then noun, verb, adj, adv.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.entry->taggedSenses != b.entry->taggedSenses) {
            return a.entry->taggedSenses > b.entry->taggedSenses;
        }
        return !a.inflected && b.inflected;
    });
    return candidates;
}

std::optional<Definition> WordNet::ReadableSense(const Candidate& candidate, const std::string& word) const {
    const std::string& data = candidate.pos->data;
    for (std::uint32_t offset : candidate.entry->offsets) {
        if (offset >= data.size()) {
            continue;
        }
        const auto end = data.find('\n', offset);
        const std::string_view line = std::string_view(data).substr(offset, end - offset);
        const auto bar = line.find(" | ");
        if (bar == std::string_view::npos) {
            continue;
        }
        const auto t = Split(line.substr(0, bar));
        if (t.size() < 4) {
            continue;
        }
        const std::size_t words = std::stoul(t[3], nullptr, 16);
        bool proper = false;
        for (std::size_t i = 0; i < words && 4 + 2 * i < t.size(); ++i) {
            std::string member = t[4 + 2 * i].substr(0, t[4 + 2 * i].find('('));
            if (Lower(member) == candidate.lemma && member != candidate.lemma) {
                proper = true;  // only capitalised here: a name, not the common word
            }
        }
        const std::size_t pointerAt = 4 + 2 * words;
        bool blocked = proper || pointerAt >= t.size();
        const std::size_t pointers = blocked ? 0 : std::stoul(t[pointerAt]);
        for (std::size_t i = 0; i < pointers && pointerAt + 4 * i + 3 < t.size(); ++i) {
            const std::size_t at = pointerAt + 1 + 4 * i;
            if (t[at] == ";u" && t[at + 2] == "n" && blockedDomains.contains(std::stoul(t[at + 1]))) {
                blocked = true;
            }
        }
        const std::string gloss(line.substr(bar + 3));
        const std::string lowerGloss = Lower(gloss);
        for (const auto& marker : BlockedGlossWords) {
            blocked = blocked || ContainsWord(lowerGloss, marker);
        }
        if (blocked) {
            continue;
        }
        Definition definition;
        definition.speech = candidate.pos->speech;
        const auto quote = gloss.find('"');
        definition.explain = Shorten(Trim(gloss.substr(0, quote)), MaxExplain);
        std::vector<std::string> examples;
        for (auto open = quote; open != std::string::npos;) {
            const auto close = gloss.find('"', open + 1);
            if (close == std::string::npos) {
                break;
            }
            examples.push_back(gloss.substr(open + 1, close - open - 1));
            open = gloss.find('"', close + 1);
        }
        // An example that uses the very word the player found reads best.
        for (const std::string* form : {&word, &candidate.lemma}) {
            for (const auto& example : examples) {
                if (definition.example.empty() && example.size() <= MaxExample &&
                    ContainsWord(example, *form)) {
                    definition.example = example;
                }
            }
        }
        for (const auto& example : examples) {
            if (definition.example.empty() && example.size() <= MaxExample) {
                definition.example = example;
            }
        }
        if (definition.explain.empty()) {
            continue;
        }
        return definition;
    }
    return std::nullopt;
}

std::optional<Definition> WordNet::Define(std::string_view word) const {
    const std::string lower = Lower(word);
    for (const auto& candidate : Candidates(lower)) {
        if (auto definition = ReadableSense(candidate, lower)) {
            return definition;
        }
    }
    return std::nullopt;
}

}  // namespace levelgen
