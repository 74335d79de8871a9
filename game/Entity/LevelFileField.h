#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

namespace Ferlo {

// Reads integer fields of a level file. A missing key reads as 0; numbers outside the int range are clamped,
// so a corrupt file yields values that fail the level's checks instead of undefined conversions.
class LevelFileField {
  public:
    static int Int(const nlohmann::json& object, std::string_view key);
    static std::vector<int> Ints(const nlohmann::json& object, std::string_view key);
    static int ToInt(const nlohmann::json& value);
};

}  // namespace Ferlo
