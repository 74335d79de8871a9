/*
 * Builds the text of an offline dictionary with one line per word. An entry comes from WordNet
 * directly, through the American spelling of a variant, or from an adjective found by stripping a
 * regular ending; curated senses are then put in front. Lines collect in a sorted map while the
 * base words they point to collect in a second one. Once the word list is done, bases still
 * without a line get one, and only then is the text joined.
 */
#include "tools/levelgen/DefinitionsFile.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string_view>

namespace levelgen {

namespace {

// A noun sense "a tool" and the base form see/past form of a verb give "saw", tab, "n a tool",
// tab, "v=see past form". Nothing is escaped, so glosses must hold no tabs or newlines.
std::string Line(const std::string& word, const Entry& entry) {
    std::string line = word;
    for (const Sense& sense : entry.senses) {
        line += '\t';
        line += sense.speech;
        line += ' ' + sense.gloss;
    }
    for (const BaseForm& base : entry.bases) {
        line += '\t';
        line += base.speech;
        line += '=' + base.base + ' ' + base.form;
    }
    return line + '\n';
}

// A word WordNet lacks may still be an adverb or a noun made regularly of an adjective it has ("sassily",
// "dourness"); such a word is defined the way dictionaries define these.
std::optional<Sense> Derived(const WordNet& wordNet, const std::string& word) {
    struct Rule {
        std::string_view ending;
        std::string_view replacement;
        char speech;
        std::string_view before;
        std::string_view after;
    };
    // Tried in order until a base turns out to be an adjective. "happily" first gives "happi",
    // which is none, then "happy" by the second rule; "basically" fails as "basical" and succeeds
    // as "basic".
    static constexpr std::array<Rule, 8> Rules = {{
        {"ly", "", 'r', "In a ", " manner."},    // sadly, typically
        {"ily", "y", 'r', "In a ", " manner."},  // happily
        {"ally", "", 'r', "In a ", " manner."},  // basically
        {"ly", "le", 'r', "In a ", " manner."},  // gently
        {"ly", "e", 'r', "In a ", " manner."},   // truly
        {"ly", "l", 'r', "In a ", " manner."},   // fully
        {"iness", "y", 'n', "The quality of being ", "."},
        {"ness", "", 'n', "The quality of being ", "."},
    }};
    for (const Rule& rule : Rules) {
        // At least three letters must remain before the ending: "sadly" passes with "sad", "only"
        // is too short. This also keeps the base from being empty below.
        if (word.size() < rule.ending.size() + 3 || !word.ends_with(rule.ending)) {
            continue;
        }
        const std::string base =
            word.substr(0, word.size() - rule.ending.size()) + std::string(rule.replacement);
        // Only the presence of an adjective sense matters, so one sense per part of speech is
        // enough.
        const auto senses = wordNet.Lookup(base, 1).senses;
        if (std::any_of(senses.begin(), senses.end(), [](const Sense& s) { return s.speech == 'a'; })) {
            std::string gloss = std::string(rule.before);
            // The "n" goes in before the trailing space, turning "In a " into "In an " for
            // "angry". The test is on the first letter, not the sound, and the noun rules never
            // match it.
            if (gloss.ends_with(" a ") &&
                std::string_view("aeiou").find(base.front()) != std::string_view::npos) {
                gloss.insert(gloss.size() - 1, "n");
            }
            gloss += base + std::string(rule.after);
            return Sense{rule.speech, std::move(gloss)};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Entry> DefinitionsFile::EntryFor(const WordNet& wordNet, const std::string& word) {
    Entry entry = wordNet.Lookup(word, SensesPerSpeech);
    if (entry.senses.empty() && entry.bases.empty()) {
        auto derived = Derived(wordNet, word);
        if (!derived) {
            return std::nullopt;
        }
        entry.senses.push_back(std::move(*derived));
    }
    return entry;
}

std::optional<Entry> DefinitionsFile::Spelling(const WordNet& wordNet, const std::string& american) {
    auto base = EntryFor(wordNet, american);
    if (!base) {
        return std::nullopt;
    }
    // "colour" is the British spelling of "color"; "colours", a British plural of "color" itself.
    Entry entry;
    // Serves as a small set, so a word with two noun senses and a verb sense gets one note for
    // each of the two parts of speech.
    std::string speeches;
    for (const Sense& s : base->senses) {
        if (speeches.find(s.speech) == std::string::npos) {
            speeches += s.speech;
            entry.bases.push_back({s.speech, "British spelling", american});
        }
    }
    for (const BaseForm& b : base->bases) {
        entry.bases.push_back({b.speech, "British " + b.form, b.base});
    }
    return entry;
}

// Looks at WordNet and the ending rules only; the spellings and curated senses that Build also
// uses play no part here.
bool DefinitionsFile::Defines(const WordNet& wordNet, const std::string& word) {
    return EntryFor(wordNet, word).has_value();
}

DefinitionsFile::Result DefinitionsFile::Build(const WordNet& wordNet, const std::vector<std::string>& words,
                                               const std::unordered_map<std::string, std::string>& american,
                                               const SenseOverrides& overrides,
                                               const SenseOverrides& ownWords) {
    Result result;
    // Sorted by word, so the same lists always give the same bytes.
    std::map<std::string, std::string> lines;
    // Used as a sorted set. Bases wait here because one may still turn up later in the word list
    // with a full entry of its own.
    std::map<std::string, bool> bases;
    for (const std::string& word : words) {
        std::optional<Entry> entry;
        // A listed variant is looked up through its American word alone; if that has no entry, the
        // variant's own is not tried.
        if (auto spelling = american.find(word); spelling != american.end()) {
            entry = Spelling(wordNet, spelling->second);
        } else {
            entry = EntryFor(wordNet, word);
        }
        // A curated word of its own ("his", "the", "kerb") is that word first, and no form of another.
        if (auto own = ownWords.FindSense(word)) {
            // Starting from an empty entry gives a curated word a line even when WordNet does not
            // know it.
            Entry curated = entry.value_or(Entry{});
            curated.bases.clear();
            // Removing an equal gloss first keeps the promoted sense from appearing twice. It must
            // happen before the move, which empties the sense being compared.
            std::erase_if(curated.senses, [&](const Sense& s) { return s.gloss == own->gloss; });
            curated.senses.insert(curated.senses.begin(), std::move(*own));
            entry = std::move(curated);
        }
        if (!entry) {
            continue;
        }
        // An override only adds to an existing entry and never creates a line by itself. Coming
        // after the curated senses, it ends up in front of them.
        if (auto sense = overrides.FindSense(word)) {
            std::erase_if(entry->senses, [&](const Sense& s) { return s.gloss == sense->gloss; });
            entry->senses.insert(entry->senses.begin(), std::move(*sense));
        }
        // Counted here so that the base lines added below stay out of the total.
        ++result.definedWords;
        lines[word] = Line(word, *entry);
        for (const BaseForm& base : entry->bases) {
            bases[base.base] = true;
        }
    }
    for (const auto& [base, unused] : bases) {
        if (!lines.contains(base)) {
            // A base without an entry still gets a line holding just the word, so every reference
            // finds one. Dropping its own bases means this pass needs no further lines.
            Entry entry = EntryFor(wordNet, base).value_or(Entry{});
            entry.bases.clear();  // only the base's own senses are ever read
            lines[base] = Line(base, entry);
        }
    }
    for (const auto& [word, line] : lines) {
        result.text += line;
    }
    return result;
}

}  // namespace levelgen
