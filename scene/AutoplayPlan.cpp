/*
 * Matches words against a limited set of letters in two ways. One walks a word and assigns each
 * letter a free position; the other counts the letters by byte value and scans a word set for the
 * best word those counts can pay for. Both work one byte at a time, and nothing is kept between
 * calls.
 */
#include "scene/AutoplayPlan.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace scene {

namespace {

char Lower(char c) {
    // std::tolower takes an int that must fit an unsigned char or be EOF, so a negative char has
    // to be converted first.
    return char(std::tolower(static_cast<unsigned char>(c)));
}

std::string Lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), Lower);
    return out;
}

using LetterCounts = std::array<int, 256>;

LetterCounts Count(std::string_view lowered) {
    LetterCounts counts{};
    for (char c : lowered) {
        ++counts[static_cast<unsigned char>(c)];
    }
    return counts;
}

// The counts come in by value, so each word spends its own copy and the caller's stays whole for
// the next. With a single L available, "ball" takes that count to -1 at its second L and fails.
bool Spells(LetterCounts available, std::string_view word) {
    for (char c : word) {
        if (--available[static_cast<unsigned char>(c)] < 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<int> AutoplayPlan::LetterPath(std::string_view letters, std::string_view word) {
    std::vector<int> path;
    std::vector<bool> used(letters.size(), false);
    for (char wanted : word) {
        size_t found = letters.size();
        for (size_t i = 0; i < letters.size(); ++i) {
            // The lowest free index wins: from "noon", the word "on" gives 1, 0.
            if (!used[i] && Lower(letters[i]) == Lower(wanted)) {
                found = i;
                break;
            }
        }
        if (found == letters.size()) {
            // A partial path is dropped, so an empty result means the word cannot be spelled, or
            // was itself empty.
            return {};
        }
        used[found] = true;
        path.push_back(int(found));
    }
    return path;
}

std::optional<std::string> AutoplayPlan::ExtraWord(std::string_view letters, const Ferlo::WordSet& valid,
                                                   const std::vector<std::string>& taken, size_t minLength) {
    const LetterCounts available = Count(Lowered(letters));
    Ferlo::WordSet::Builder excludedWords;
    for (const std::string& word : taken) {
        excludedWords.Add(Lowered(word));
    }
    const Ferlo::WordSet excluded = std::move(excludedWords).Finish();
    std::optional<std::string> best;
    for (std::string_view word : valid) {
        if (word.size() < minLength || word.size() > letters.size() || !Spells(available, word) ||
            excluded.Contains(word)) {
            continue;
        }
        // Ties are settled by comparing the words, so the result does not depend on the order in
        // which the set is walked.
        if (!best || word.size() > best->size() || (word.size() == best->size() && word < *best)) {
            best = std::string(word);
        }
    }
    return best;
}

}  // namespace scene
