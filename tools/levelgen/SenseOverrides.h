#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/levelgen/WordNet.h"

namespace levelgen {

// The sense to show first for common words whose most frequent WordNet sense would mislead a player ("ace" is
// an expert before it is the number one). A data file of lines `word TAB speech TAB gloss [TAB example]`,
// speech one of n, v, a, r; '#' starts a comment line.
class SenseOverrides {
  public:
    SenseOverrides() = default;
    static SenseOverrides FromFile(const std::filesystem::path& path);
    // The lines of several files; an empty set of lines when one cannot be read.
    static SenseOverrides FromFiles(const std::vector<std::filesystem::path>& paths);
    static SenseOverrides FromText(std::string_view text);

    bool Loaded() const { return loaded; }
    std::optional<Definition> Find(std::string_view word) const;
    // The same as a sense of the offline dictionary, or nothing.
    std::optional<Sense> FindSense(std::string_view word) const;
    // Every word with a sense here, sorted.
    std::vector<std::string> Words() const;

  private:
    struct Override {
        char speech;
        std::string gloss;
        std::string example;
    };
    std::unordered_map<std::string, Override> byWord;
    bool loaded = false;
};

}  // namespace levelgen
