#pragma once

#include <cstddef>
#include <string>
#include <vector>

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
// it has ("sassily", "dourness") gets one sense saying so. Other words WordNet knows nothing readable of have
// no line.
class DefinitionsFile {
  public:
    // Senses kept per part of speech of one word.
    static constexpr std::size_t SensesPerSpeech = 2;

    struct Result {
        std::string text;
        std::size_t definedWords = 0;  // of the words asked for
    };

    // `words` sorted and without duplicates.
    static Result Build(const WordNet& wordNet, const std::vector<std::string>& words);
};

}  // namespace levelgen
