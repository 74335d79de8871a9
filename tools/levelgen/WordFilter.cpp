/*
 * Sorts list entries into a hash set of whole words and three lists of stems, then matches words
 * against them. The file reader only strips comments and trailing whitespace; the constructor
 * classifies what is left, and both queries just read the result. Matching is case-sensitive and
 * the stored entries are lower-case, so a single word has to arrive in lower case, while the text
 * query lowers and splits its input itself.
 */
#include "tools/levelgen/WordFilter.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace levelgen {

namespace {

bool IsVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// Entries that fail this are dropped silently, such as one with a capital, a hyphen or a leading
// space. Refusing the empty string matters most: "*" or "**" leaves an empty stem, which would
// match every word.
bool IsLetters(std::string_view word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

WordFilter::WordFilter(const std::vector<std::string>& entries, IsOwnWord isOwnWord) : loaded(true) {
    for (const std::string& entry : entries) {
        if (entry.starts_with('=')) {
            if (IsLetters(std::string_view(entry).substr(1))) {
                exact.insert(entry.substr(1));
            }
            continue;
        }
        const bool start = entry.starts_with('*');
        // The size test keeps the single star of "*" from counting at both ends, which would take
        // the length below under zero.
        const bool end = entry.size() > 1 && entry.ends_with('*');
        const std::string stem = entry.substr(start ? 1 : 0, entry.size() - (start ? 1 : 0) - (end ? 1 : 0));
        if (!IsLetters(stem)) {
            continue;
        }
        if (start && end) {
            infixes.push_back(stem);
        } else if (start) {
            suffixes.push_back(stem);
        } else if (end) {
            prefixes.push_back(stem);
        } else {
            exact.insert(stem);
            for (auto& form : Inflections(stem)) {
                // The listed word itself goes in unchecked; only its forms are put to the
                // callback. Without a callback every form is refused.
                if (!isOwnWord || !isOwnWord(form)) {
                    exact.insert(std::move(form));
                }
            }
        }
    }
}

WordFilter WordFilter::FromFile(const std::filesystem::path& path, IsOwnWord isOwnWord) {
    std::ifstream in(path);
    if (!in) {
        // The default object has `loaded` false, whereas a readable file with no entries still
        // yields a loaded filter.
        return {};
    }
    std::vector<std::string> entries;
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) {
            line.pop_back();
        }
        if (!line.empty()) {
            entries.push_back(line);
        }
    }
    return WordFilter(entries, std::move(isOwnWord));
}

// Needs a non-empty word because of back(); the constructor has already checked that.
std::vector<std::string> WordFilter::Inflections(const std::string& word) {
    std::vector<std::string> forms;
    const char last = word.back();
    const bool sibilant =
        last == 's' || last == 'x' || last == 'z' || word.ends_with("ch") || word.ends_with("sh");
    forms.push_back(word + (sibilant ? "es" : "s"));
    if (last == 'y' && word.size() > 1 && !IsVowel(word[word.size() - 2])) {
        const std::string stem = word.substr(0, word.size() - 1);
        for (const char* ending : {"ies", "ied", "ier", "iest"}) {
            forms.push_back(stem + ending);
        }
        forms.push_back(word + "ing");
        return forms;
    }
    if (last == 'e') {
        const std::string stem = word.substr(0, word.size() - 1);
        for (const char* ending : {"d", "r", "st"}) {
            forms.push_back(word + ending);
        }
        forms.push_back(stem + "ing");
        forms.push_back(stem + "y");
        return forms;
    }
    // One short vowel before one consonant: the consonant doubles ("stab", "stabbed").
    const bool doubles = word.size() >= 3 && !IsVowel(last) && last != 'w' && last != 'x' && last != 'y' &&
                         IsVowel(word[word.size() - 2]) && !IsVowel(word[word.size() - 3]);
    // "stab" gives "stabb" and so "stabbing"; "clean" has two vowels before its last letter and
    // stays as it is, giving "cleaning".
    const std::string stem = doubles ? word + last : word;
    for (const char* ending : {"ed", "ing", "er", "est", "y"}) {
        forms.push_back(stem + ending);
    }
    return forms;
}

bool WordFilter::Refuses(std::string_view word) const {
    if (exact.contains(std::string(word))) {
        return true;
    }
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](const std::string& s) { return word.starts_with(s); }) ||
           std::any_of(suffixes.begin(), suffixes.end(),
                       [&](const std::string& s) { return word.ends_with(s); }) ||
           std::any_of(infixes.begin(), infixes.end(),
                       [&](const std::string& s) { return word.find(s) != std::string_view::npos; });
}

bool WordFilter::RefusesAnyWordOf(std::string_view text) const {
    std::string word;
    // Runs one step past the end, where a space stands in, so that a word ending the text is
    // tested too.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c =
            i < text.size() ? static_cast<char>(std::tolower(static_cast<unsigned char>(text[i]))) : ' ';
        if (c >= 'a' && c <= 'z') {
            word += c;
        } else if (!word.empty()) {
            if (Refuses(word)) {
                return true;
            }
            word.clear();
        }
    }
    return false;
}

}  // namespace levelgen
