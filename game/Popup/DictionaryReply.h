#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Ferlo {

// A dictionary service reply read into its usable entries. The reply is a JSON array of objects; of each, the
// string members "text", "partOfSpeech" and "sourceDictionary" are read. What is kept is capped, so a reply
// of any size within the body cap costs the popup no more than a long ordinary one.
class DictionaryReply {
  public:
    // Senses kept per word: the common senses of the most common words, more than a player reads in a popup.
    static constexpr std::size_t MaxSenses = 12;
    // Bytes kept of one sense (a gloss with its examples rarely passes 300); a longer one is cut with "…".
    static constexpr std::size_t MaxSenseBytes = 600;
    // Elements of the reply looked at: beyond these, the reply's elements are skipped while parsing, so a
    // huge reply never becomes a huge document.
    static constexpr std::size_t MaxElementsRead = 200;
    // An entry is an object of strings: anything nested deeper than this is not one, and is not built.
    static constexpr int MaxNesting = 8;

    struct Entry {
        std::string partOfSpeech;
        std::string definition;  // "text" without its cross-reference tags
        std::string source;
    };
    enum class Kind {
        Entries,     // at least one entry
        NoEntries,   // a list, but nothing usable in it
        Unreadable,  // not JSON, or not a list (an error page, an empty body)
    };

    // The entries whose text and part of speech are there and not empty, in reply order, at most MaxSenses
    // of them.
    static std::vector<Entry> Parse(std::string_view json);
    static std::vector<Entry> Parse(std::string_view json, Kind& kind);
    // Removes every "<xref>" and "</xref>", keeping the words between them.
    static std::string WithoutCrossReferences(std::string_view text);
    // `text` cut to at most MaxSenseBytes at a character boundary, with "…" when it was cut.
    static std::string Shortened(std::string_view text);
};

}  // namespace Ferlo
