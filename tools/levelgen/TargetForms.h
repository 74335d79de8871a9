#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "tools/levelgen/WordNet.h"

namespace levelgen {

// Whether a word is in the form players use, so that it may be a target: inflections a player would not
// write are refused even when a commonness list ranks them with their base word.
class TargetForms {
  public:
    // The commonness of a word form: its scowl size level, 0 for none.
    using Rank = std::function<int(const std::string&)>;
    static constexpr int MostCommonRank = 10;

    // `abbreviations`: words that are only ever abbreviations ("sec", "approx").
    TargetForms(const WordNet& wordNet, const std::unordered_set<std::string>& abbreviations, Rank rank)
        : wordNet(wordNet), abbreviations(abbreviations), rank(std::move(rank)) {}

    // Empty when the word may be a target, else why not ("comparative of a long adjective", ...).
    std::string Refusal(std::string_view word) const;

    // `plural` is the regular plural of `singular` ("books", "boxes", "cities").
    static bool IsPluralOf(std::string_view plural, std::string_view singular);
    // The word is an -s, -ed or -ing form of another word (a plural, a past, a participle), not a word of its
    // own in that part of speech: "stones", "played", "singing"; not "news", "seed" or "string".
    static bool IsInflection(const WordNet& wordNet, std::string_view word);
    // Spoken syllables, told from the spelling.
    static int Syllables(std::string_view word);

  private:
    bool LetterOrAbbreviationPlural(const std::string& word, const Entry& entry) const;
    bool LongComparative(const Entry& entry) const;
    bool RegularPastOfIrregularVerb(const std::string& word) const;
    bool RareUse(const Entry& entry) const;

    const WordNet& wordNet;
    const std::unordered_set<std::string>& abbreviations;
    Rank rank;
};

}  // namespace levelgen
