#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Ferlo {

class SettingsFile;

// The web pages the game opens in the player's browser: the privacy policy (settings popup) and the rating
// page ("RateUs"). A scene service with the published addresses as defaults; the "links" section of the
// settings file can point them elsewhere:
//   { "links": { "privacy_policy": "https://...", "rate": "https://..." } }
struct LinkSettings {
    static constexpr const char* Section = "links";

    std::string privacyPolicy = "https://letterwheel.example/privacy";
    std::string rate = "https://letterwheel.example/rate";

    static LinkSettings Load(const SettingsFile& file);
};

}  // namespace Ferlo
