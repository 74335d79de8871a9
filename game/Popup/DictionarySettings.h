#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Ferlo {

class SettingsFile;

// Where the dictionary popup gets definitions from: an online dictionary service (its base address and API
// key) or, with no address, the offline dictionary shipped with the content. A scene service; the app fills
// it from the settings file and the command line. The key is a secret: nothing logs it, shows it or saves it.
struct DictionarySettings {
    static constexpr const char* DefaultApiKey = "t7kd2wq9rm4xg6hb3vz8pc5nj0ys1fla7ue4ko9ti2mw6rx3b";
    // Its section of the settings file.
    static constexpr const char* Section = "dictionary";

    // Scheme and host of the service, such as "https://dictionary.example"; empty for the offline dictionary.
    std::string baseAddress;
    std::string apiKey = DefaultApiKey;

    bool Online() const { return !baseAddress.empty(); }

    // `text` as a base address: an http:// or https:// address with a host and no spaces, without trailing
    // slashes; nothing when it is not one.
    static std::optional<std::string> ServiceAddress(std::string_view text);
    // `text` as a key: letters and digits only, so the key cannot change the request it is added to.
    static std::optional<std::string> ApiKey(std::string_view text);

    // The "dictionary" section of the settings file:
    //   { "dictionary": { "base_address": "https://...", "api_key": "..." } }
    // No section means the defaults. A value of the wrong kind is reported in the log and ignored (its
    // default stays).
    static DictionarySettings Load(const SettingsFile& file);
};

}  // namespace Ferlo
