/*
 * Counts the letters of a word so that words can be compared by the letters they need. Key sorts
 * them into a string that anagrams share, and SubKeys lists the key of each possible selection
 * through the recursive Collect.
 */
#include "tools/levelgen/LetterBag.h"

namespace levelgen {

namespace {

// Takes from none to all copies of each letter in turn: "egg" with minSize 2 gives "gg", "eg" and
// "egg".
void Collect(const std::array<std::uint8_t, 26>& counts, int letter, std::string& prefix, std::size_t minSize,
             std::vector<std::string>& out) {
    if (letter == 26) {
        if (prefix.size() >= minSize) {
            out.push_back(prefix);
        }
        return;
    }
    const std::size_t base = prefix.size();
    for (int take = 0; take <= counts[letter]; ++take) {
        prefix.resize(base + take, static_cast<char>('a' + letter));
        Collect(counts, letter + 1, prefix, minSize, out);
    }
    // The caller goes on with its own prefix, so the letters added here come off again.
    prefix.resize(base);
}

}  // namespace

LetterBag::LetterBag(std::string_view lowerWord) {
    for (char c : lowerWord) {
        // Other characters, capitals included, are skipped.
        if (c >= 'a' && c <= 'z') {
            ++counts[c - 'a'];
        }
    }
}

bool LetterBag::Contains(const LetterBag& other) const {
    for (int i = 0; i < 26; ++i) {
        if (other.counts[i] > counts[i]) {
            return false;
        }
    }
    return true;
}

std::string LetterBag::Key() const {
    std::string key;
    for (int i = 0; i < 26; ++i) {
        key.append(counts[i], static_cast<char>('a' + i));
    }
    return key;
}

std::vector<std::string> LetterBag::SubKeys(std::size_t minSize) const {
    std::vector<std::string> keys;
    std::string prefix;
    Collect(counts, 0, prefix, minSize, keys);
    return keys;
}

}  // namespace levelgen
