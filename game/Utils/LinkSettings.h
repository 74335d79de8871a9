#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Ferlo {

class SettingsFile;

// The pages the game opens in the player's browser: the privacy statement (settings popup) and the rating
// page ("RateUs"). A scene service; the "links" section of the settings file can set them:
//   { "links": { "privacy_policy": "https://...", "rate": "https://..." } }
// Without a privacy address the statement shipped with the content is opened; without a rating page the
// game asks for no rating.
struct LinkSettings {
    static constexpr const char* Section = "links";
    // The shipped privacy statement, in the content directory.
    static constexpr const char* PrivacyPage = "privacy.html";

    std::string privacyPolicy;
    std::string rate;

    static LinkSettings Load(const SettingsFile& file);
};

}  // namespace Ferlo
