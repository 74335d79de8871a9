/*
 * Loads the index, data and exception files of four parts of speech into memory and answers
 * queries by following byte offsets from the index into the raw data text. Define ranks the
 * candidate lemmas of a word and returns one definition; Lookup collects the word's own senses and
 * then the bases it may be a form of. Both paths get their text through ReadableGloss, which
 * decides what is withheld. The position of a part in `parts` also selects its detachment rules
 * and form names, so these orders must agree. The queries change nothing after construction.
 */
#include "tools/levelgen/WordNet.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <future>
#include <sstream>

namespace levelgen {

namespace {

// These limits count bytes, and the dots added to a shortened text are included.
constexpr std::size_t MaxExplain = 110;
constexpr std::size_t MaxExample = 120;
// The dictionary shows more of a gloss than a level file keeps.
constexpr std::size_t MaxGloss = 120;

// Usage domains whose members a player should not be shown.
const std::vector<std::string> BlockedDomainNames = {
    "slang",    "vulgarism",  "obscenity", "ethnic_slur", "disparagement", "profanity",
    "archaism", "trade_name", "trademark", "dirty_word",  "derogation",
};

// A gloss that says this about itself is not shown either.
const std::vector<std::string> BlockedGlossWords = {
    "offensive", "vulgar", "obscene", "derogatory", "disparaging", "slang", "slur", "contemptuous",
};

// `from` is taken off the end of a word and `to` put in its place: {"xes", "x"} turns "boxes" into
// "box". A rule only proposes a base; the callers keep it when the index has it.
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

// Binary mode keeps every byte, since the index refers to the data file by byte offset and a
// newline translation would shift the positions. A file that cannot be opened gives an empty
// string.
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

// The part of a gloss before its first example usually ends in "; ", which is cut here. Text made
// of separators alone becomes empty, and callers treat that as no gloss.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" ;:,");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" ;:,");
    return std::string(text.substr(first, last - first + 1));
}

// A word of the text begins with `word` ("owns" spells out "own").
bool ContainsWordStart(std::string_view text, std::string_view word) {
    const std::string lower = Lower(text);
    // Each search resumes one character after the last hit, so a match inside a longer word does
    // not hide a later one that starts a word.
    for (auto pos = lower.find(word); pos != std::string::npos; pos = lower.find(word, pos + 1)) {
        if (pos == 0 || !std::isalpha(static_cast<unsigned char>(lower[pos - 1]))) {
            return true;
        }
    }
    return false;
}

bool ContainsWord(std::string_view text, std::string_view word) {
    const std::string lower = Lower(text);
    for (auto pos = lower.find(word); pos != std::string::npos; pos = lower.find(word, pos + 1)) {
        const bool startOk = pos == 0 || !std::isalpha(static_cast<unsigned char>(lower[pos - 1]));
        const std::size_t end = pos + word.size();
        // Anything but a letter ends a word, so "sun-dried" contains "sun" while "sunny" does not.
        const bool endOk = end == lower.size() || !std::isalpha(static_cast<unsigned char>(lower[end]));
        if (startOk && endOk) {
            return true;
        }
    }
    return false;
}

// The limit must be at least 3, or the subtraction below wraps. With a limit of 110, a clause
// break counts only beyond position 27, so that a tiny first clause does not stand for the whole
// gloss. Otherwise the cut falls on the last space up to position 107, and the three dots bring
// the result to 110 at most.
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

// "large in size" -> "Large in size."
std::string Sentence(std::string text) {
    // Empty text stays empty instead of becoming a lone full stop; OwnSenses relies on this to
    // skip it.
    if (text.empty()) {
        return text;
    }
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (text.back() != '.' && text.back() != '?' && text.back() != '!') {
        text += '.';
    }
    return text;
}

// Which form of its base a word reached through a detachment rule is, by the ending the rule takes off.
std::string RegularForm(std::size_t part, std::string_view ending) {
    switch (part) {
        case 0:
            return "plural";
        case 1:
            return ending == "ing"  ? "present participle"
                   : ending == "ed" ? "past form"
                                    : "third-person singular";
        // Adverbs have no detachment rules, so only adjectives get here.
        default:
            return ending == "est" ? "superlative" : "comparative";
    }
}

// The same for an irregular form, which only its spelling tells apart; the verb "be" is irregular enough to
// be named form by form.
std::string IrregularForm(std::size_t part, std::string_view word) {
    static const std::unordered_map<std::string_view, std::string_view> Be = {
        {"am", "present form"}, {"are", "present form"}, {"is", "third-person singular"},
        {"was", "past form"},   {"were", "past form"},   {"been", "past participle"}};
    switch (part) {
        case 0:
            return "plural";
        case 1:
            if (auto be = Be.find(word); be != Be.end()) {
                return std::string(be->second);
            }
            return word.ends_with("ing") ? "present participle"
                   : word.ends_with("s") ? "third-person singular"
                                         : "past form";
        default:
            // Testing for "st" rather than "est" also catches "worst" and "most". Adverbs come
            // through here too, by way of their exception list.
            return word.ends_with("st") ? "superlative" : "comparative";
    }
}

// Runs of whitespace count as one separator, so no token is empty and the fixed field positions
// used by the parsers hold.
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
    struct Names {
        const char* file;
        const char* speech;
        char letter;
    };
    const std::array<Names, 4> names = {
        {{"noun", "noun", 'n'}, {"verb", "verb", 'v'}, {"adj", "adjective", 'a'}, {"adv", "adverb", 'r'}}};
    std::vector<std::future<void>> loads;
    // Each task writes only to its own element of `parts`, so no lock is needed. The name must be
    // set before the task starts, because LoadPart builds its file names from it.
    for (std::size_t p = 0; p < parts.size(); ++p) {
        PartOfSpeech& pos = parts[p];
        pos.name = names[p].file;
        pos.speech = names[p].speech;
        pos.letter = names[p].letter;
        loads.push_back(std::async(std::launch::async, [&pos, &dir] { LoadPart(pos, dir); }));
    }
    // All tasks must be done before the members are read below and before `dir`, captured by
    // reference, goes away. An exception from parsing a number in a task is rethrown here.
    for (auto& load : loads) {
        load.get();
    }
    // Only the noun files decide this; another part that is missing simply has no entries.
    loaded = !parts[0].index.empty() && !parts[0].data.empty();
    LoadBlockedDomains();
}

void WordNet::LoadPart(PartOfSpeech& pos, const std::filesystem::path& dir) {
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
        // After the four leading fields come the pointer symbols, the sense count, the tagged
        // count and then the offsets. With 2 synsets and 3 pointers, the tagged count is token 8,
        // the offsets are tokens 9 and 10, and the line needs 11 tokens.
        const std::size_t tagged = 4 + pointers + 1;
        if (t.size() < tagged + 1 + synsets) {
            continue;
        }
        IndexEntry entry;
        entry.taggedSenses = std::stoi(t[tagged]);
        for (std::size_t i = 0; i < synsets; ++i) {
            // The file's order is kept because it is the order of use, and later code takes the
            // first sense that reads.
            entry.offsets.push_back(static_cast<std::uint32_t>(std::stoul(t[tagged + 1 + i])));
        }
        pos.index.emplace(t[0], std::move(entry));
    }
    std::istringstream exc(ReadFile(dir / (pos.name + ".exc")));
    for (std::string line; std::getline(exc, line);) {
        auto t = Split(line);
        if (t.size() >= 2) {
            // The first token is the irregular form and the rest are its bases. The reverse map is
            // filled along with it, so that IrregularForms need not search the whole list.
            pos.exceptions[t[0]].assign(t.begin() + 1, t.end());
            for (std::size_t i = 1; i < t.size(); ++i) {
                pos.formsOf[t[i]].push_back(t[0]);
            }
        }
    }
}

void WordNet::LoadBlockedDomains() {
    for (const auto& name : BlockedDomainNames) {
        auto it = parts[0].index.find(name);
        if (it != parts[0].index.end()) {
            // Every noun synset of the name is blocked, not just the one meaning a usage label.
            // Offsets are positions in the noun data file and mean nothing for another part of
            // speech.
            blockedDomains.insert(it->second.offsets.begin(), it->second.offsets.end());
        }
    }
}

// Only the text is lowered, so `word` must already be in lower case.
bool WordNet::NamesWord(std::string_view text, std::string_view word) {
    return ContainsWord(text, word);
}

// The word is looked up as given, without the lowering that Define and Lookup do.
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
            // A base can be reached through both the exception list and a rule. The first way in
            // wins, and since the word itself is added first, it is never marked as inflected.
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
            // At least two letters must remain: "used" may lose its "ed" and become "use", but
            // "red" may not become "r".
            if (word.size() > from.size() + 1 && word.ends_with(from)) {
                add(word.substr(0, word.size() - from.size()) + rule.to, true);
            }
        }
    }
    // The word's own entry before an inflection ("peter" is no comparative of "pet"); then the most used
    // reading; then noun, verb, adj, adv.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.inflected != b.inflected) {
            return !a.inflected;
        }
        return a.entry->taggedSenses > b.entry->taggedSenses;
    });
    return candidates;
}

// Walks one line of the data file: four header fields, the member words, the pointers, then the
// gloss after the bar. Nothing is returned for an offset beyond the data or a line too short to
// hold these fields.
std::optional<std::string> WordNet::ReadableGloss(const PartOfSpeech& pos, std::uint32_t offset,
                                                  const std::string& lemma) const {
    const std::string& data = pos.data;
    if (offset >= data.size()) {
        return std::nullopt;
    }
    const auto end = data.find('\n', offset);
    const std::string_view line = std::string_view(data).substr(offset, end - offset);
    const auto bar = line.find(" | ");
    if (bar == std::string_view::npos) {
        return std::nullopt;
    }
    const auto t = Split(line.substr(0, bar));
    if (t.size() < 4) {
        return std::nullopt;
    }
    // The word count is hexadecimal, unlike the pointer count further down: "0a" means ten
    // members.
    const std::size_t words = std::stoul(t[3], nullptr, 16);
    for (std::size_t i = 0; i < words && 4 + 2 * i < t.size(); ++i) {
        // An adjective member may carry a marker in brackets, as in "(p)", which is no part of its
        // spelling.
        std::string member = t[4 + 2 * i].substr(0, t[4 + 2 * i].find('('));
        if (Lower(member) == lemma && member != lemma) {
            return std::nullopt;  // only capitalised here: a name, not the common word
        }
    }
    // Each member takes two tokens, the word and a number. With one member the pointer count is
    // token 6, and the first pointer fills tokens 7 to 10: symbol, offset, part of speech, source
    // and target.
    const std::size_t pointerAt = 4 + 2 * words;
    if (pointerAt >= t.size()) {
        return std::nullopt;
    }
    const std::size_t pointers = std::stoul(t[pointerAt]);
    for (std::size_t i = 0; i < pointers && pointerAt + 4 * i + 3 < t.size(); ++i) {
        const std::size_t at = pointerAt + 1 + 4 * i;
        // ";u" marks a usage domain. The check for "n" is needed because the blocked offsets
        // belong to the noun file, and the same number elsewhere would be a different synset.
        if (t[at] == ";u" && t[at + 2] == "n" && blockedDomains.contains(std::stoul(t[at + 1]))) {
            return std::nullopt;
        }
    }
    std::string gloss(line.substr(bar + 3));
    const std::string lowerGloss = Lower(gloss);
    for (const auto& marker : BlockedGlossWords) {
        // The gloss still holds its examples here, so a marker word in an example blocks the sense
        // too. Whole words are compared, so "slurp" is not taken for "slur".
        if (ContainsWord(lowerGloss, marker)) {
            return std::nullopt;
        }
    }
    return gloss;
}

// Returns the first sense, in the entry's order, that passes every check. A sense without a usable
// example is still returned, with the example left empty.
std::optional<Definition> WordNet::ReadableSense(const Candidate& candidate, const std::string& word,
                                                 const ExampleCheck& refused, bool circularAllowed) const {
    for (std::uint32_t offset : candidate.entry->offsets) {
        const auto readable = ReadableGloss(*candidate.pos, offset, candidate.lemma);
        if (!readable) {
            continue;
        }
        const std::string& gloss = *readable;
        Definition definition;
        definition.speech = candidate.pos->speech;
        const auto quote = gloss.find('"');
        // The explanation is all that precedes the first quotation mark, or the whole gloss when
        // there is none.
        definition.explain = Shorten(Trim(gloss.substr(0, quote)), MaxExplain);
        std::vector<std::string> examples;
        for (auto open = quote; open != std::string::npos;) {
            const auto close = gloss.find('"', open + 1);
            if (close == std::string::npos) {
                // An unclosed quotation mark ends the search; what follows it is not taken as an
                // example.
                break;
            }
            examples.push_back(gloss.substr(open + 1, close - open - 1));
            open = gloss.find('"', close + 1);
        }
        // An example must not give the word away, nor speak of what a player should not be shown.
        for (const auto& example : examples) {
            // The first example that passes is kept. One that is too long is passed over rather
            // than cut.
            if (definition.example.empty() && example.size() <= MaxExample &&
                !ContainsWordStart(example, word) && !ContainsWordStart(example, candidate.lemma) &&
                !(refused && refused(example))) {
                definition.example = example;
            }
        }
        if (definition.explain.empty()) {
            continue;
        }
        // A gloss that uses the word itself explains nothing; it is shown only when no other sense reads.
        if (!circularAllowed &&
            (ContainsWord(definition.explain, word) || ContainsWord(definition.explain, candidate.lemma))) {
            // The test sees the shortened text, so a use of the word in the part cut off does not
            // count.
            continue;
        }
        return definition;
    }
    return std::nullopt;
}

std::vector<Sense> WordNet::OwnSenses(const std::string& word, std::size_t perSpeech) const {
    std::vector<std::pair<const PartOfSpeech*, const IndexEntry*>> entries;
    for (const PartOfSpeech& pos : parts) {
        if (auto it = pos.index.find(word); it != pos.index.end()) {
            entries.emplace_back(&pos, &it->second);
        }
    }
    // The sort is stable, so parts of speech with equal counts stay in the order noun, verb,
    // adjective, adverb.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.second->taggedSenses > b.second->taggedSenses;
    });
    std::vector<Sense> senses;
    for (const auto& [pos, entry] : entries) {
        std::size_t taken = 0;
        for (std::uint32_t offset : entry->offsets) {
            // Only senses that are kept count towards the limit; a withheld one does not use up a
            // place.
            if (taken == perSpeech) {
                break;
            }
            const auto gloss = ReadableGloss(*pos, offset, word);
            std::string text =
                gloss ? Sentence(Shorten(Trim(gloss->substr(0, gloss->find('"'))), MaxGloss)) : "";
            if (!text.empty()) {
                senses.push_back({pos->letter, std::move(text)});
                ++taken;
            }
        }
    }
    // The first gloss explains the word without using it ("sun": not "the rays of the sun").
    auto plain = std::find_if(senses.begin(), senses.end(),
                              [&](const Sense& s) { return !ContainsWord(s.gloss, word); });
    if (plain != senses.end()) {
        // Moves that one sense to the front and keeps the rest in order: A, B, C with C the first
        // plain one becomes C, A, B. It may thus come ahead of a more used part of speech.
        std::rotate(senses.begin(), plain, plain + 1);
    }
    return senses;
}

// Gathers every possible base first and judges them afterwards, because whether a weak reading
// stays depends on what else was found.
std::vector<BaseForm> WordNet::BaseForms(const std::string& word, const std::vector<Sense>& own) const {
    const bool hasOwnSenses = !own.empty();
    struct Reading {
        BaseForm form;
        int tagged;
        bool irregular;
    };
    std::vector<Reading> readings;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const PartOfSpeech& pos = parts[p];
        auto add = [&](const std::string& base, std::string form, bool irregular) {
            auto it = pos.index.find(base);
            if (base == word || it == pos.index.end()) {
                return;
            }
            // One reading is kept for each base and part of speech. Exceptions are tried before
            // the rules, so a base found both ways counts as irregular and is judged by the milder
            // test below.
            for (const auto& r : readings) {
                if (r.form.speech == pos.letter && r.form.base == base) {
                    return;
                }
            }
            const auto& offsets = it->second.offsets;
            // A base with no sense that may be shown is left out, since the reader could not look
            // it up.
            if (std::none_of(offsets.begin(), offsets.end(), [&](std::uint32_t offset) {
                    return ReadableGloss(pos, offset, base).has_value();
                })) {
                return;
            }
            readings.push_back({{pos.letter, std::move(form), base}, it->second.taggedSenses, irregular});
        };
        if (auto exc = pos.exceptions.find(word); exc != pos.exceptions.end()) {
            for (const auto& base : exc->second) {
                add(base, IrregularForm(p, word), true);
            }
        }
        for (const auto& rule : Detachments[p]) {
            const std::string_view from = rule.from;
            if (word.size() > from.size() + 1 && word.ends_with(from)) {
                add(word.substr(0, word.size() - from.size()) + rule.to, RegularForm(p, from), false);
            }
        }
    }
    // A detachment rule also takes endings off words that only look inflected ("hunger" is no comparative of
    // "hung"): such a reading stays only when its base is used at least as much as the word's own entries, or
    // when nothing better is known of the word.
    int ownTagged = 0;
    // Counts come from the index, so an entry whose senses are all withheld still weighs against
    // the regular readings when the word has other senses to show.
    for (const PartOfSpeech& pos : parts) {
        if (auto it = pos.index.find(word); it != pos.index.end()) {
            ownTagged = std::max(ownTagged, it->second.taggedSenses);
        }
    }
    const bool better = hasOwnSenses || std::any_of(readings.begin(), readings.end(), [](const Reading& r) {
                            return r.irregular || r.tagged > 0;
                        });
    // A word of its own keeps its own entry: "seed" is no past of "see" nor "feed" of "fee", since each has
    // senses of its own in that part of speech, and "liter" or "teenager" no comparative of anything.
    const auto ownSpeech = [&](char speech) {
        return std::any_of(own.begin(), own.end(), [&](const Sense& s) { return s.speech == speech; });
    };
    std::erase_if(readings, [&](const Reading& r) {
        // On equal counts the own entry wins: with 4 for the word and 4 for the base the reading
        // goes, with 3 against 4 it stays. Without own senses in that part of speech it always
        // stays.
        if (r.irregular) {
            // "saw" stays the past of "see", which is used far more than the verb "saw"; "feed" is no past
            // of the rare verb "fee".
            return ownSpeech(r.form.speech) && TaggedSenses(word, r.form.speech) >= r.tagged;
        }
        if (hasOwnSenses && (r.form.speech == 'a' || ownSpeech(r.form.speech))) {
            return true;
        }
        // For a word with own senses, a base count of 5 survives an own count of 5 but 3 does not,
        // and 0 never does. For a word without any, untagged readings go only if an irregular or
        // tagged one exists; otherwise they all stay, being all that is known.
        return hasOwnSenses ? r.tagged == 0 || r.tagged < ownTagged : better && r.tagged == 0;
    });
    std::stable_sort(readings.begin(), readings.end(),
                     [](const Reading& a, const Reading& b) { return a.tagged > b.tagged; });
    std::vector<BaseForm> forms;
    for (auto& r : readings) {
        forms.push_back(std::move(r.form));
    }
    return forms;
}

const WordNet::PartOfSpeech* WordNet::Part(char speech) const {
    for (const PartOfSpeech& pos : parts) {
        if (pos.letter == speech) {
            return &pos;
        }
    }
    return nullptr;
}

int WordNet::TaggedSenses(std::string_view lemma, char speech) const {
    const PartOfSpeech* pos = Part(speech);
    if (pos == nullptr) {
        return -1;
    }
    auto it = pos->index.find(std::string(lemma));
    // 0 and -1 differ: 0 is a lemma never met in tagged text, -1 is no lemma of that part of
    // speech.
    return it == pos->index.end() ? -1 : it->second.taggedSenses;
}

std::vector<std::string> WordNet::IrregularForms(std::string_view lemma, char speech) const {
    const PartOfSpeech* pos = Part(speech);
    if (pos == nullptr) {
        return {};
    }
    auto it = pos->formsOf.find(std::string(lemma));
    return it == pos->formsOf.end() ? std::vector<std::string>() : it->second;
}

Entry WordNet::Lookup(std::string_view word, std::size_t perSpeech) const {
    const std::string lower = Lower(word);
    Entry entry;
    entry.senses = OwnSenses(lower, perSpeech);
    // With `perSpeech` 0 the list of senses is empty, which BaseForms would read as a word without
    // senses of its own. One sense for each part of speech is then fetched just for that
    // judgement; more would not change it.
    entry.bases = BaseForms(lower, perSpeech > 0 ? entry.senses : OwnSenses(lower, 1));
    return entry;
}

std::optional<Definition> WordNet::Define(std::string_view word, const ExampleCheck& refused) const {
    const std::string lower = Lower(word);
    const auto candidates = Candidates(lower);
    // The looser pass starts only after every candidate has failed the strict one, so a clear
    // gloss of a lower-ranked base beats a circular gloss of the word's own entry.
    for (bool circularAllowed : {false, true}) {
        for (const auto& candidate : candidates) {
            if (auto definition = ReadableSense(candidate, lower, refused, circularAllowed)) {
                return definition;
            }
        }
    }
    return std::nullopt;
}

}  // namespace levelgen
