/*
 * Parses tab-separated lines into a map from word to speech letter, gloss and example, and answers
 * lookups from it. Both file loaders read whole files and hand the text to FromText, the one place
 * that fills the map and marks the object loaded. An unreadable file therefore gives an object
 * that is not loaded, while an empty one gives a loaded object without words.
 */
#include "tools/levelgen/SenseOverrides.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "game/Popup/PartOfSpeech.h"

namespace levelgen {

SenseOverrides SenseOverrides::FromFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str());
}

SenseOverrides SenseOverrides::FromFiles(const std::vector<std::filesystem::path>& paths) {
    std::string text;
    for (const auto& path : paths) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            return {};
        }
        std::ostringstream file;
        file << in.rdbuf();
        // The added newline keeps the last line of one file from running into the first line of
        // the next.
        text += file.str() + "\n";
    }
    return FromText(text);
}

SenseOverrides SenseOverrides::FromText(std::string_view text) {
    SenseOverrides overrides;
    overrides.loaded = true;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) {
            fields.push_back(field);
        }
        // Malformed lines are skipped silently. The size test must come first, as it makes the
        // indexing valid; Find and FindSense rely on the known speech letter and the non-empty
        // gloss.
        if (fields.size() < 3 || fields[1].size() != 1 || Ferlo::PartOfSpeechName(fields[1][0]) == nullptr ||
            fields[2].empty()) {
            continue;
        }
        // A repeated word replaces its earlier entry, so in FromFiles later paths win.
        overrides.byWord[fields[0]] = {fields[1][0], fields[2],
                                       fields.size() > 3 ? fields[3] : std::string()};
    }
    return overrides;
}

std::vector<std::string> SenseOverrides::Words() const {
    std::vector<std::string> words;
    for (const auto& [word, sense] : byWord) {
        words.push_back(word);
    }
    // The map's iteration order is unspecified; sorting makes the result repeatable.
    std::sort(words.begin(), words.end());
    return words;
}

std::optional<Definition> SenseOverrides::Find(std::string_view word) const {
    auto it = byWord.find(std::string(word));
    if (it == byWord.end()) {
        return std::nullopt;
    }
    return Definition{Ferlo::PartOfSpeechName(it->second.speech), it->second.gloss, it->second.example};
}

std::optional<Sense> SenseOverrides::FindSense(std::string_view word) const {
    auto it = byWord.find(std::string(word));
    if (it == byWord.end()) {
        return std::nullopt;
    }
    // Works on a copy, so Find still returns the gloss as written: "a playing card" becomes "A
    // playing card." here only.
    std::string gloss = it->second.gloss;
    gloss[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(gloss[0])));
    if (gloss.back() != '.') {
        gloss += '.';
    }
    return Sense{it->second.speech, gloss};
}

}  // namespace levelgen
