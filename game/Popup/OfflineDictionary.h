#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Ferlo {

// The offline dictionary: definitions from WordNet, written by the level generator as one line per word,
//
//   word TAB field TAB field ...
//   field:  L SPACE gloss         a sense of the word (L: n noun, v verb, a adjective, r adverb)
//           L = base SPACE form   the word is that form of `base` ("v=see past form"); base's L senses follow
//
// and answered in the online service's reply format, so a reply reads the same whichever source gave it.
class OfflineDictionary {
  public:
    // The whole file; lines may come in any order.
    explicit OfflineDictionary(std::string text);

    // The JSON array the service would send for `word` (lower case): its own senses first; for a word that is
    // a form of another, a line saying so ("Plural of cat.") and then the other word's senses of that part of
    // speech. An unknown word gives an empty array.
    std::string Reply(std::string_view word) const;

  private:
    struct Line {
        std::string_view word;
        std::string_view fields;  // from the first tab on
    };

    std::string_view Fields(std::string_view word) const;

    std::string text;
    std::vector<Line> lines;  // sorted by word
};

}  // namespace Ferlo
