#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Ferlo {

// The player's settings file, settings.json in the data directory: one JSON object with a section per concern
// ({"dictionary": {...}, "links": {...}}). The game reads it once at start and never writes it. Whatever will
// not do is reported in the log and ignored, so the built-in value stays; messages never quote values, since
// one of them is a secret.
class SettingsFile {
  public:
    static constexpr const char* FileName = "settings.json";
    // A few settings take a few hundred bytes; a larger file is refused as not the player's settings.
    static constexpr std::uintmax_t MaxFileBytes = 1u << 20;

    // The file in `dataDir`. No file, or one that is not a regular file, is too large, does not parse or
    // does not hold an object (all but the first reported), has no sections.
    static SettingsFile Read(const std::filesystem::path& dataDir);

    // The section `name`, when the file holds an object there.
    std::optional<nlohmann::json> Section(std::string_view name) const;

    // Reads the string member `member` of `section` through `accept` into `target`; a value of the wrong
    // kind, or one `accept` refuses, is reported as needing to be `expected` and leaves `target` as it was.
    static void ReadString(const nlohmann::json& section, std::string_view sectionName, const char* member,
                           std::optional<std::string> (*accept)(std::string_view), const char* expected,
                           std::string& target);

    // `text` as a web address: http:// or https://, a host, printable characters and no spaces.
    static std::optional<std::string> WebAddress(std::string_view text);

  private:
    std::filesystem::path path;
    // An object, or null when there is nothing to read.
    nlohmann::json document;
};

}  // namespace Ferlo
