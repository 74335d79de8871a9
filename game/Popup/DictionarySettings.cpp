/*
 * Reads the dictionary section of the settings file, handing each value's own check to the reader
 * along with the default it may replace.
 */
#include "game/Popup/DictionarySettings.h"

#include <algorithm>

#include "game/Utils/SettingsFile.h"

namespace Ferlo {

namespace {

// Compares ranges because std::isalnum depends on the locale and is undefined for negative char
// values.
bool IsAsciiAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::optional<std::string> DictionarySettings::ServiceAddress(std::string_view text) {
    while (text.ends_with('/')) {
        text.remove_suffix(1);
    }
    return SettingsFile::WebAddress(text);
}

std::optional<std::string> DictionarySettings::ApiKey(std::string_view text) {
    // The empty text needs its own test, since std::all_of is true for an empty range.
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsAsciiAlphanumeric)) {
        return std::nullopt;
    }
    return std::string(text);
}

DictionarySettings DictionarySettings::Load(const SettingsFile& file) {
    DictionarySettings settings;
    const auto section = file.Section(Section);
    if (!section) {
        return settings;
    }
    SettingsFile::ReadString(*section, Section, "base_address", ServiceAddress,
                             "an http:// or https:// address", settings.baseAddress);
    SettingsFile::ReadString(*section, Section, "api_key", ApiKey, "letters and digits only",
                             settings.apiKey);
    return settings;
}

}  // namespace Ferlo
