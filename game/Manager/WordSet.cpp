/*
 * Collects words as offset and length pairs, then sorts and deduplicates them once so that
 * membership is a binary search. Each added word is compared with the last one in order and joins
 * either the sorted list or the stragglers, and Finish folds the stragglers in. Lookup and
 * equality both depend on the strict byte order this leaves.
 */
#include "game/Manager/WordSet.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Ferlo {

// `bytes` is declared before `textSize`, so the size is read from the member already filled, not
// from the moved-from argument.
WordSet::Builder::Builder(std::string text) : bytes(std::move(text)), textSize(bytes.size()) {}

// The offset is a pointer difference, so `piece` has to point into Text(); a word stored elsewhere
// goes through Add.
void WordSet::Builder::AddFromText(std::string_view piece) {
    Push({uint32_t(piece.data() - bytes.data()), uint32_t(piece.size())});
}

void WordSet::Builder::Add(std::string_view word) {
    // Taken before the append: with a 100-byte text and 7 bytes already copied, the new word gets
    // offset 107.
    const Span span{uint32_t(textSize + copies.size()), uint32_t(word.size())};
    copies.append(word);
    Push(span);
}

std::string_view WordSet::Builder::View(Span span) const {
    // Copies are numbered as if they followed the text already.
    if (span.length == 0) {
        return {};
    }
    if (span.offset < textSize) {
        return {bytes.data() + span.offset, span.length};
    }
    return {copies.data() + (span.offset - textSize), span.length};
}

void WordSet::Builder::Push(Span span) {
    // The comparison is strict, so a repeat of the last word is a straggler too: b, d, d, c leaves
    // b, d in order and d, c aside.
    const bool inOrder = ordered.empty() || View(ordered.back()) < View(span);
    (inOrder ? ordered : stragglers).push_back(span);
}

WordSet WordSet::Builder::Finish() && {
    WordSet set;
    // Makes the offsets of copied words true. Spans hold offsets, not pointers, so a reallocation
    // here does not harm them.
    bytes.append(copies);
    set.bytes = std::move(bytes);
    set.spans = std::move(ordered);
    if (stragglers.empty()) {
        return set;
    }
    const std::string& text = set.bytes;
    auto view = [&text](Span s) { return std::string_view(text.data() + s.offset, s.length); };
    auto less = [&view](Span a, Span b) { return view(a) < view(b); };
    auto& spans = set.spans;
    if (stragglers.size() <= 16) {
        // A sorted list with a few words out of place (a blank last line): each goes where it belongs.
        for (Span s : stragglers) {
            auto at = std::lower_bound(spans.begin(), spans.end(), s, less);
            // Skips a word equal to one in the list, including a straggler inserted a moment ago.
            if (at == spans.end() || view(*at) != view(s)) {
                spans.insert(at, s);
            }
        }
        return set;
    }
    // Many single inserts would each shift the tail, so a larger group is sorted and merged in one
    // pass. Equal words end up adjacent, which `unique` needs.
    std::sort(stragglers.begin(), stragglers.end(), less);
    std::vector<Span> merged;
    merged.reserve(spans.size() + stragglers.size());
    std::merge(spans.begin(), spans.end(), stragglers.begin(), stragglers.end(), std::back_inserter(merged),
               less);
    merged.erase(
        std::unique(merged.begin(), merged.end(), [&view](Span a, Span b) { return view(a) == view(b); }),
        merged.end());
    spans = std::move(merged);
    return set;
}

WordSet::WordSet(std::initializer_list<std::string_view> words) {
    Builder builder;
    for (std::string_view word : words) {
        builder.Add(word);
    }
    *this = std::move(builder).Finish();
}

bool WordSet::Contains(std::string_view word) const {
    size_t low = 0;
    size_t high = spans.size();
    while (low < high) {
        // The word, if present, lies in [low, high); an empty set skips the loop.
        const size_t mid = low + (high - low) / 2;
        const int order = At(mid).compare(word);
        if (order == 0) {
            return true;
        }
        if (order < 0) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    return false;
}

bool WordSet::operator==(const WordSet& other) const {
    return std::equal(begin(), end(), other.begin(), other.end());
}

}  // namespace Ferlo
