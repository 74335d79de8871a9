#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Ferlo {

// A set of words stored flat: the words' bytes in one buffer (the text they were read from, when built from
// one) and the words' places in it sorted by their bytes, so a lookup is a binary search comparing bytes in
// place. Built by a Builder, which takes words in any order; a list that is already sorted (as the shipped
// one is) costs one pass and one allocation, whatever the number of words, and freeing the set is as cheap.
// Iteration is in byte order.
class WordSet {
    struct Span {
        uint32_t offset;
        uint32_t length;
    };

  public:
    class Builder {
      public:
        // The set keeps `text`, so words that are pieces of it are not copied.
        explicit Builder(std::string text = {});

        // What the builder was given; it does not change while the set is built.
        std::string_view Text() const { return {bytes.data(), textSize}; }
        // Room for `words` words, so adding up to that many allocates nothing.
        void Reserve(size_t words) { ordered.reserve(words); }
        // A piece of Text(), kept where it is. Repeats are dropped when the set is made.
        void AddFromText(std::string_view piece);
        // Any other word, copied.
        void Add(std::string_view word);
        WordSet Finish() &&;

      private:
        void Push(Span span);
        std::string_view View(Span span) const;

        std::string bytes;
        size_t textSize = 0;
        std::string copies;            // the words added by Add(), placed after the text when the set is made
        std::vector<Span> ordered;     // each word after the one before it
        std::vector<Span> stragglers;  // the words that came out of order
    };

    WordSet() = default;
    WordSet(std::initializer_list<std::string_view> words);

    bool Contains(std::string_view word) const;
    size_t Size() const { return spans.size(); }

    class Iterator {
      public:
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const WordSet* set, size_t index) : set(set), index(index) {}
        std::string_view operator*() const { return set->At(index); }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index;
            return before;
        }
        bool operator==(const Iterator& other) const { return index == other.index; }

      private:
        const WordSet* set = nullptr;
        size_t index = 0;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, spans.size()}; }

    bool operator==(const WordSet& other) const;

  private:
    std::string_view At(size_t index) const {
        return {bytes.data() + spans[index].offset, spans[index].length};
    }

    std::string bytes;
    std::vector<Span> spans;  // sorted by the words' bytes, no repeats
};

}  // namespace Ferlo
