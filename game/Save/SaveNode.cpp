/*
 * Reads typed values from parsed JSON in two steps: Find looks the key up, then a To function
 * checks the kind and converts. A missing key skips the second step and gives the default
 * silently, while a value of the wrong kind is reported through Repaired. The To functions can
 * also be called directly on values that have no key, such as array items. No state is kept here;
 * reports go to SaveDataManager.
 */
#include "game/Save/SaveNode.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/Entity/LevelFileField.h"
#include "game/Save/SaveDataManager.h"

namespace Ferlo {

// Without a save manager the report is dropped, but the caller still gets its repaired value.
void SaveNode::Repaired(std::string_view what) {
    if (SaveDataManager::IsExists()) {
        SaveDataManager::Instance()->NoteRepaired(what);
    }
}

// The pointer leads into the object passed in, so it is good only while that object lives
// unchanged.
const nlohmann::json* SaveNode::Find(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) {
        Repaired("not an object where \"" + std::string(key) + "\" was looked for");
        return nullptr;
    }
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

int SaveNode::Int(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* value = Find(object, key);
    return value ? ToInt(*value) : 0;
}

// Needs min <= max, as std::clamp does. With a range of 0 to 10, a stored 12 reads as 10 and is
// reported.
int SaveNode::IntInRange(const nlohmann::json& object, std::string_view key, int min, int max) {
    const int value = Int(object, key);
    const int inRange = std::clamp(value, min, max);
    if (inRange != value) {
        Repaired("\"" + std::string(key) + "\" " + std::to_string(value) + " read as " +
                 std::to_string(inRange));
    }
    return inRange;
}

bool SaveNode::Bool(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* value = Find(object, key);
    return value && ToBool(*value);
}

std::string SaveNode::Text(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* value = Find(object, key);
    return value ? ToText(*value) : std::string();
}

const nlohmann::json& SaveNode::Array(const nlohmann::json& object, std::string_view key) {
    // Static because a reference to it is returned and must outlive the call.
    static const nlohmann::json empty = nlohmann::json::array();
    const nlohmann::json* value = Find(object, key);
    return value ? ToArray(*value) : empty;
}

int SaveNode::ToInt(const nlohmann::json& value) {
    if (!value.is_number()) {
        Repaired("a " + std::string(value.type_name()) + " where a number belongs");
        return 0;
    }
    // Only decides whether to report; the conversion below is the same either way. Fractional
    // types match neither branch, so even 3.0 is reported.
    bool exact = false;
    // Tested first because is_number_integer is also true for unsigned values. Comparing as 64-bit
    // unsigned keeps a huge number from wrapping to a negative one: 3000000000 is seen as above
    // 2147483647 and reported.
    if (value.is_number_unsigned()) {
        exact = value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max());
    } else if (value.is_number_integer()) {
        exact = value.get<std::int64_t>() >= std::numeric_limits<int>::lowest() &&
                value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    }
    if (!exact) {
        Repaired("the number " + value.dump() + " where a 32-bit integer belongs");
    }
    // Numbers convert as level files do: clamped into range, so no stored value converts undefined.
    return LevelFileField::ToInt(value);
}

bool SaveNode::ToBool(const nlohmann::json& value) {
    if (!value.is_boolean()) {
        Repaired("a " + std::string(value.type_name()) + " where true or false belongs");
        return false;
    }
    return value.get<bool>();
}

std::string SaveNode::ToText(const nlohmann::json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    // Reported even when the text can be rebuilt: a stored 5 gives "5", while null, a list or an
    // object gives empty text.
    Repaired("a " + std::string(value.type_name()) + " where text belongs");
    return value.is_number() || value.is_boolean() ? value.dump() : std::string();
}

const nlohmann::json& SaveNode::ToArray(const nlohmann::json& value) {
    static const nlohmann::json empty = nlohmann::json::array();
    if (value.is_array()) {
        return value;
    }
    Repaired("a " + std::string(value.type_name()) + " where a list belongs");
    return empty;
}

}  // namespace Ferlo
