#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/levelgen/SenseOverrides.h"
#include "tools/levelgen/WordNet.h"

namespace levelgen {

// The game's offline dictionary, a text file of one line per word in byte order:
//
//   word TAB field TAB field ...
//   field:  L SPACE gloss       a sense of the word itself (L: n noun, v verb, a adjective, r adverb)
//           L = base SPACE form the word is that form of `base` ("v=see past form"), whose L senses follow
//
// A word's own senses come first, the words it is a form of after them. A base word that is not itself in
// the list gets a line of its senses. A word WordNet lacks that is an adverb or a noun made of an adjective
// it has ("sassily", "dourness") gets one sense saying so; a British or Canadian spelling is that spelling of
// its American word ("n=color British spelling", "n=color British plural"). A sense override comes before
// WordNet's senses. Other words WordNet knows nothing readable of have no line.
class DefinitionsFile {
  public:
    // Senses kept per part of speech of one word.
    static constexpr std::size_t SensesPerSpeech = 2;

    struct Result {
        std::string text;
        std::size_t definedWords = 0;  // of the words asked for
    };

    // `words` sorted and without duplicates; `american` gives the American spelling of variant spellings;
    // `ownWords` the curated senses of words of their own, which replace any form note.
    static Result Build(const WordNet& wordNet, const std::vector<std::string>& words,
                        const std::unordered_map<std::string, std::string>& american = {},
                        const SenseOverrides& overrides = {}, const SenseOverrides& ownWords = {});
    // The word gets a line of its own (its senses, the words it is a form of, or a derived sense).
    static bool Defines(const WordNet& wordNet, const std::string& word);

  private:
    static std::optional<Entry> EntryFor(const WordNet& wordNet, const std::string& word);
    // The entry of a British or Canadian spelling, through the entry of its American spelling.
    static std::optional<Entry> Spelling(const WordNet& wordNet, const std::string& american);
};

}  // namespace levelgen
