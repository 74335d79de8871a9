#include "game/Manager/GetExtraWordsFileWorker.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace Ferlo {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

// A carriage return is white space itself, so trimming first and then dropping the ones left inside gives
// the same word as dropping them all first.
std::string_view Trimmed(std::string_view piece) {
    size_t first = 0;
    while (first < piece.size() && IsSpace(piece[first])) {
        ++first;
    }
    size_t last = piece.size();
    while (last > first && IsSpace(piece[last - 1])) {
        --last;
    }
    return piece.substr(first, last - first);
}

}  // namespace

void GetExtraWordsFileWorker::DoWork() {
    // The set keeps the text: most lines are words as they stand.
    WordSet::Builder words(std::move(wordFileContents));
    wordFileContents.clear();
    const std::string_view text = words.Text();
    words.Reserve(size_t(std::count(text.begin(), text.end(), '\n')) + 1);
    std::string folded;
    for (size_t start = 0;;) {
        size_t end = std::min(text.find('\n', start), text.size());
        std::string_view word = Trimmed(text.substr(start, end - start));
        if (std::none_of(word.begin(), word.end(), [](char c) { return c == '\r' || IsUpper(c); })) {
            words.AddFromText(word);  // the usual line: already a clean lower-case word
        } else {
            folded.clear();
            for (char c : word) {
                if (c != '\r') {
                    folded += IsUpper(c) ? char(c - 'A' + 'a') : c;
                }
            }
            words.Add(folded);
        }
        if (end == text.size()) {
            break;
        }
        start = end + 1;
    }
    allWords = std::move(words).Finish();
    Stop();
}

}  // namespace Ferlo
