#include "tools/levelgen/TargetForms.h"

#include <algorithm>
#include <array>

namespace levelgen {

namespace {

bool IsVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// Verbs whose past is the verb itself: "costed" is not how a player says it cost.
const std::unordered_set<std::string_view> UnchangedPasts = {
    "bet",  "bid", "burst", "cast", "cost", "cut",  "hit",   "hurt",   "let",    "put",
    "quit", "rid", "set",   "shed", "shut", "slit", "split", "spread", "thrust",
};

}  // namespace

bool TargetForms::IsPluralOf(std::string_view plural, std::string_view singular) {
    if (singular.empty() || !plural.starts_with(singular.substr(0, singular.size() - 1))) {
        return false;
    }
    const std::string_view rest = plural.substr(singular.size() - 1);
    const char last = singular.back();
    return (rest.size() == 2 && rest[0] == last && (rest[1] == 's')) ||
           (rest.size() == 3 && rest[0] == last && rest.substr(1) == "es") || (last == 'y' && rest == "ies");
}

bool TargetForms::IsInflection(const WordNet& wordNet, std::string_view word) {
    if (!word.ends_with('s') && !word.ends_with("ed") && !word.ends_with("ing")) {
        return false;
    }
    const Entry entry = wordNet.Lookup(word, 1);
    return std::any_of(entry.bases.begin(), entry.bases.end(), [](const BaseForm& b) {
        return b.form == "plural" || b.form == "past form" || b.form == "past participle" ||
               b.form == "present participle" || b.form == "third-person singular";
    });
}

int TargetForms::Syllables(std::string_view word) {
    int groups = 0;
    bool inVowels = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // "y" is a vowel after a consonant ("happy"), a consonant after a vowel or first ("loyal", "yes").
        const bool vowel = IsVowel(word[i]) || (word[i] == 'y' && i > 0 && !IsVowel(word[i - 1]));
        if (vowel && !inVowels) {
            ++groups;
        }
        inVowels = vowel;
    }
    // A final silent "e" ("large", "unique"), but not the syllable of "-le" ("simple").
    if (groups > 1 && word.ends_with('e') && !word.ends_with("le") &&
        (!IsVowel(word[word.size() - 2]) || word.ends_with("que"))) {
        --groups;
    }
    return std::max(groups, 1);
}

bool TargetForms::LetterOrAbbreviationPlural(const std::string& word, const Entry& entry) const {
    for (std::string_view ending : {"s", "es"}) {
        if (word.size() > ending.size() && word.ends_with(ending) &&
            abbreviations.contains(word.substr(0, word.size() - ending.size()))) {
            return true;
        }
    }
    // "pis", "ems", "ins": plurals of letters and of little words are no words a player forms; the most
    // common words ("his", "ads") are words of their own.
    return rank(word) > MostCommonRank &&
           std::any_of(entry.bases.begin(), entry.bases.end(), [](const BaseForm& b) {
               return b.speech == 'n' && b.form == "plural" && b.base.size() <= 2;
           });
}

bool TargetForms::LongComparative(const Entry& entry) const {
    return std::any_of(entry.bases.begin(), entry.bases.end(), [](const BaseForm& b) {
        if (b.speech != 'a' || (b.form != "comparative" && b.form != "superlative")) {
            return false;
        }
        // Two-syllable adjectives in "-y" compare with endings ("happier"); longer ones take "more".
        const int syllables = Syllables(b.base);
        return syllables >= 3 || (syllables == 2 && !b.base.ends_with('y'));
    });
}

bool TargetForms::RegularPastOfIrregularVerb(const std::string& word) const {
    if (!word.ends_with("ed") || word.size() < 5) {
        return false;
    }
    const std::string stem = word.substr(0, word.size() - 2);
    std::vector<std::string> verbs = {stem, stem + "e"};
    if (stem.size() > 2 && stem.back() == stem[stem.size() - 2]) {
        verbs.push_back(stem.substr(0, stem.size() - 1));
    }
    for (const std::string& verb : verbs) {
        if (wordNet.TaggedSenses(verb, 'v') < 0) {
            continue;
        }
        if (UnchangedPasts.contains(verb)) {
            return true;
        }
        // "burnt" and "learnt" stand beside "burned" and "learned"; "paid" and "tore" replace theirs.
        for (const std::string& form : wordNet.IrregularForms(verb, 'v')) {
            const bool tVariant =
                form.ends_with('t') && std::string_view("lnmp").find(verb.back()) != std::string_view::npos;
            if (!tVariant && form != word && !form.ends_with("ing") && !form.ends_with('s')) {
                return true;
            }
        }
    }
    return false;
}

bool TargetForms::RareUse(const Entry& entry) const {
    // A noun or adjective bent into a verb ("ginned", "dunged"): the form's own use, not its family's,
    // tells whether players know it; WordNet's tagged counts say whether that use ever came up.
    if (entry.bases.empty()) {
        return false;
    }
    return std::all_of(entry.bases.begin(), entry.bases.end(), [&](const BaseForm& b) {
        return b.speech != 'n' && wordNet.TaggedSenses(b.base, b.speech) <= 0;
    });
}

std::string TargetForms::Refusal(std::string_view text) const {
    const std::string word(text);
    const Entry entry = wordNet.Lookup(word, 1);
    if (!entry.senses.empty()) {
        return {};  // a word of its own
    }
    if (LetterOrAbbreviationPlural(word, entry)) {
        return "plural of a letter or an abbreviation";
    }
    if (LongComparative(entry)) {
        return "comparative or superlative of a long adjective";
    }
    if (RegularPastOfIrregularVerb(word)) {
        return "regular past of an irregular verb";
    }
    if (RareUse(entry)) {
        return "a form whose use is rare";
    }
    return {};
}

}  // namespace levelgen
