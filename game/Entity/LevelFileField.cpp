/*
 * Turns JSON numbers into ints while keeping out-of-range values away from the int conversion. Int
 * and Ints look up a key and pass what they find to ToInt, which picks its path by how the parser
 * stored the number. A value of the wrong type leaves as a JSON library exception, so callers must
 * be ready to catch it.
 */
#include "game/Entity/LevelFileField.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace Ferlo {

namespace {

constexpr std::int64_t Lowest = std::numeric_limits<int>::lowest();
constexpr std::int64_t Highest = std::numeric_limits<int>::max();

}  // namespace

int LevelFileField::Int(const nlohmann::json& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? 0 : ToInt(*it);
}

std::vector<int> LevelFileField::Ints(const nlohmann::json& object, std::string_view key) {
    std::vector<int> values;
    auto it = object.find(key);
    if (it == object.end()) {
        return values;
    }
    // An absent key gives an empty list, but a present value that is not an array makes get_ref
    // throw.
    for (const auto& value : it->get_ref<const nlohmann::json::array_t&>()) {
        values.push_back(ToInt(value));
    }
    return values;
}

int LevelFileField::ToInt(const nlohmann::json& value) {
    // Tested before is_number_integer, which is also true for unsigned values: 2^63 read as a
    // signed number would turn negative and clamp to the wrong end.
    if (value.is_number_unsigned()) {
        return static_cast<int>(
            std::min<std::uint64_t>(value.get<std::uint64_t>(), static_cast<std::uint64_t>(Highest)));
    }
    if (value.is_number_integer()) {
        return static_cast<int>(std::clamp<std::int64_t>(value.get<std::int64_t>(), Lowest, Highest));
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // Clamping leaves NaN as it is and casting NaN to int is undefined, hence the 0. Fractions
        // are cut off, so 2.9 gives 2.
        return std::isnan(d) ? 0
                             : static_cast<int>(
                                   std::clamp(d, static_cast<double>(Lowest), static_cast<double>(Highest)));
    }
    // Anything else is a wrong type, reported like every other malformed value.
    return value.get<int>();
}

}  // namespace Ferlo
