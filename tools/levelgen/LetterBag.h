#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace levelgen {

// A multiset of the letters a-z.
class LetterBag {
  public:
    explicit LetterBag(std::string_view lowerWord);

    bool Contains(const LetterBag& other) const;
    // The letters in alphabetical order: equal for anagrams.
    std::string Key() const;
    // Keys of every sub-multiset of at least `minSize` letters (each once).
    std::vector<std::string> SubKeys(std::size_t minSize) const;

  private:
    std::array<std::uint8_t, 26> counts{};
};

}  // namespace levelgen
