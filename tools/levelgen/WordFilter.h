#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace levelgen {

// One list of refused words, read from a data file of one entry a line ('#' starts a comment). A plain entry
// refuses itself and its inflections, except an inflection that is a word of its own; "stem*" refuses every
// word beginning with the stem, "*stem" every word ending with it, "*stem*" every word containing it, and
// "=word" the word alone.
class WordFilter {
  public:
    // Tells whether a word is a word of its own (not only an inflection of a listed one).
    using IsOwnWord = std::function<bool(const std::string&)>;

    WordFilter() = default;
    WordFilter(const std::vector<std::string>& entries, IsOwnWord isOwnWord);
    // Empty when the file cannot be read; `Loaded` tells.
    static WordFilter FromFile(const std::filesystem::path& path, IsOwnWord isOwnWord);

    bool Loaded() const { return loaded; }
    bool Refuses(std::string_view word) const;
    // Any word of the text, read as lower-case runs of letters, is refused.
    bool RefusesAnyWordOf(std::string_view text) const;

  private:
    // The regular inflections of a word, as English spells them.
    static std::vector<std::string> Inflections(const std::string& word);

    std::unordered_set<std::string> exact;  // the plain entries and their inflections
    std::vector<std::string> prefixes;
    std::vector<std::string> suffixes;
    std::vector<std::string> infixes;
    bool loaded = false;
};

}  // namespace levelgen
