#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace levelgen {

// What the game shows for a word in its dictionary text.
struct Definition {
    std::string speech;   // "noun", "verb", "adjective" or "adverb"
    std::string explain;  // a short gloss
    std::string example;  // an example sentence, or empty
};

// One readable sense of a word, as the game's offline dictionary lists it.
struct Sense {
    char speech;        // WordNet's letter: 'n' noun, 'v' verb, 'a' adjective, 'r' adverb
    std::string gloss;  // the gloss without its examples, as a sentence
};

// The word is an inflected form of `base` in one part of speech; `form` says which form.
struct BaseForm {
    char speech;
    std::string form;  // "plural", "past form", "comparative", ...
    std::string base;
};

// Everything the offline dictionary says about a word: its own senses, then the words it is a form of.
struct Entry {
    std::vector<Sense> senses;
    std::vector<BaseForm> bases;
};

// Reads the WordNet 3.0 database files (index.*, data.*, *.exc). Senses marked slang, vulgar, offensive,
// archaic or as trade names, and proper-noun senses, are never offered.
class WordNet {
  public:
    WordNet() = default;  // loads nothing
    // The four parts of speech load side by side.
    explicit WordNet(const std::filesystem::path& dir);

    bool Loaded() const { return loaded; }
    // The text holds the word as a whole word, in any case ("the rays of the sun" names "sun").
    static bool NamesWord(std::string_view text, std::string_view word);
    // Tells whether an example sentence must not be shown (what it speaks of).
    using ExampleCheck = std::function<bool(std::string_view)>;

    // The most frequent readable sense of the word's own entry, else of its base form (plural, past tense,
    // ...). Its example never spells out the word or its base, nor is one `refused` says no to.
    std::optional<Definition> Define(std::string_view word, const ExampleCheck& refused = {}) const;
    // The word is itself a WordNet lemma of some part of speech (not only an inflection).
    bool IsLemma(std::string_view word) const;
    // The readable senses of the word's own entries (at most `perSpeech` per part of speech, the most used
    // part of speech first, each in WordNet's order of use), and the words it is an inflected form of.
    Entry Lookup(std::string_view word, std::size_t perSpeech) const;
    // How often the lemma's senses in one part of speech ('n', 'v', 'a', 'r') were met in tagged text; -1
    // when it is no lemma of that part of speech.
    int TaggedSenses(std::string_view lemma, char speech) const;
    // The irregular forms WordNet lists for a lemma of one part of speech ("tore", "torn" for the verb
    // "tear").
    std::vector<std::string> IrregularForms(std::string_view lemma, char speech) const;

  private:
    struct IndexEntry {
        int taggedSenses = 0;
        std::vector<std::uint32_t> offsets;
    };
    struct PartOfSpeech {
        std::string name;  // index.<name>, data.<name>, <file>.exc
        std::string speech;
        char letter;
        std::unordered_map<std::string, IndexEntry> index;
        std::unordered_map<std::string, std::vector<std::string>> exceptions;
        std::unordered_map<std::string, std::vector<std::string>> formsOf;  // base -> its irregular forms
        std::string data;
    };
    struct Candidate {
        const PartOfSpeech* pos;
        std::string lemma;
        const IndexEntry* entry;
        bool inflected;
    };

    std::vector<Candidate> Candidates(const std::string& word) const;
    // A sense whose gloss uses the word or its base only when `circularAllowed`.
    std::optional<Definition> ReadableSense(const Candidate& candidate, const std::string& word,
                                            const ExampleCheck& refused, bool circularAllowed) const;
    // The gloss of one synset (with its examples), unless the synset must not be shown for `lemma`.
    std::optional<std::string> ReadableGloss(const PartOfSpeech& pos, std::uint32_t offset,
                                             const std::string& lemma) const;
    std::vector<Sense> OwnSenses(const std::string& word, std::size_t perSpeech) const;
    // `own`: the word's own senses, in every part of speech it has.
    std::vector<BaseForm> BaseForms(const std::string& word, const std::vector<Sense>& own) const;
    const PartOfSpeech* Part(char speech) const;
    static void LoadPart(PartOfSpeech& pos, const std::filesystem::path& dir);
    void LoadBlockedDomains();

    std::array<PartOfSpeech, 4> parts;
    std::unordered_set<std::uint32_t> blockedDomains;
    bool loaded = false;
};

}  // namespace levelgen
