#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Ferlo {

// Reads values out of a save section without trusting its shape: a missing key or a value of the wrong kind
// reads as empty text, 0, false or an empty array, so a damaged file yields empty state instead of a failure.
// A value that is there but had to be repaired (wrong kind, out of range) is reported to the save store, so
// the file as it was is kept before it is replaced. A missing key is not a repair: older files lack keys.
class SaveNode {
  public:
    // The value under key, or null when the node is not an object or has no such key.
    static const nlohmann::json* Find(const nlohmann::json& object, std::string_view key);
    static int Int(const nlohmann::json& object, std::string_view key);
    // The integer under key, brought into [min, max] (a missing key reads as 0, then brought in).
    static int IntInRange(const nlohmann::json& object, std::string_view key, int min, int max);
    static bool Bool(const nlohmann::json& object, std::string_view key);
    static std::string Text(const nlohmann::json& object, std::string_view key);
    // The array under key; an empty array when there is none.
    static const nlohmann::json& Array(const nlohmann::json& object, std::string_view key);

    // A number as a 32-bit integer (clamped); anything else 0.
    static int ToInt(const nlohmann::json& value);
    static bool ToBool(const nlohmann::json& value);
    // A string as itself, a number or boolean as its JSON text, anything else empty.
    static std::string ToText(const nlohmann::json& value);
    // The value itself when it is an array, else an empty array.
    static const nlohmann::json& ToArray(const nlohmann::json& value);

  private:
    static void Repaired(std::string_view what);
};

}  // namespace Ferlo
