#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Ferlo {

// One value of a save section: a string, a boolean, a 32-bit integer, a list of values or a dictionary from
// string keys to values. Dictionaries keep their insertion order, which is the order the file is written in.
class SaveValue {
  public:
    using List = std::vector<SaveValue>;
    using Entry = std::pair<std::string, SaveValue>;
    using Dictionary = std::vector<Entry>;

    SaveValue() : value(int32_t{0}) {}
    SaveValue(std::string text) : value(std::move(text)) {}       // NOLINT: sections are built from literals
    SaveValue(const char* text) : value(std::string(text)) {}     // NOLINT: keeps literals away from bool
    SaveValue(bool flag) : value(flag) {}                         // NOLINT
    SaveValue(int32_t number) : value(number) {}                  // NOLINT
    SaveValue(List items) : value(std::move(items)) {}            // NOLINT
    SaveValue(Dictionary entries) : value(std::move(entries)) {}  // NOLINT

    const std::string* AsString() const { return std::get_if<std::string>(&value); }
    const bool* AsBool() const { return std::get_if<bool>(&value); }
    const int32_t* AsInt() const { return std::get_if<int32_t>(&value); }
    const List* AsList() const { return std::get_if<List>(&value); }
    const Dictionary* AsDictionary() const { return std::get_if<Dictionary>(&value); }

    bool operator==(const SaveValue& other) const { return value == other.value; }

  private:
    std::variant<std::string, bool, int32_t, List, Dictionary> value;
};

}  // namespace Ferlo
