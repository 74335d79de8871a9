#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "game/Pool/ObjectPool.h"

namespace Ferlo {

// What the word-list popups share: reading the level's words from their input data, and showing one pooled
// item per word.
class WordListItems {
  public:
    // The list the popup was opened with; logged and read as empty when the input holds none.
    static std::vector<std::string> Words(const std::vector<std::any>& inData, std::string_view popupTag);
    // Gives every item back, then takes one per word, in order, each showing its word (in the text on the
    // item or its first child that has one).
    static void Show(ObjectPool& pool, const std::vector<std::string>& words);
};

}  // namespace Ferlo
