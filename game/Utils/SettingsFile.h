#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Ferlo {

// The player's settings file, settings.json in the data directory: one JSON object with a section per concern
// ({"dictionary": {...}, "links": {...}}). The game only ever reads it. Whatever will not do is reported in
// the log and ignored, so the built-in value stays; messages never quote values, since one of them is a
// secret.
class SettingsFile {
  public:
    static constexpr const char* FileName = "settings.json";

    // The section `name` of the file in `dataDir`, when the file exists, parses and holds an object there.
    static std::optional<nlohmann::json> Section(const std::filesystem::path& dataDir, std::string_view name);

    // Reads the string member `member` of `section` through `accept` into `target`; a value of the wrong
    // kind, or one `accept` refuses, is reported as needing to be `expected` and leaves `target` as it was.
    static void ReadString(const nlohmann::json& section, std::string_view sectionName, const char* member,
                           std::optional<std::string> (*accept)(std::string_view), const char* expected,
                           std::string& target);

    // `text` as a web address: http:// or https://, a host, printable characters and no spaces.
    static std::optional<std::string> WebAddress(std::string_view text);
};

}  // namespace Ferlo
