#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Ferlo {

// A dictionary service reply read into its usable entries. The reply is a JSON array of objects; of each, the
// string members "text", "partOfSpeech" and "sourceDictionary" are read.
class DictionaryReply {
  public:
    struct Entry {
        std::string partOfSpeech;
        std::string definition;  // "text" without its cross-reference tags
        std::string source;
    };

    // The entries whose text and part of speech are there and not empty, in reply order. A reply that is not
    // JSON, or not an array, has none.
    static std::vector<Entry> Parse(std::string_view json);
    // Removes every "<xref>" and "</xref>", keeping the words between them.
    static std::string WithoutCrossReferences(std::string text);
};

}  // namespace Ferlo
