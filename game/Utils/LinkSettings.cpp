/*
 * Starts from the built-in addresses and lets the settings file replace each one separately, so a
 * missing or refused value for one has no effect on the other.
 */
#include "game/Utils/LinkSettings.h"

#include "game/Utils/SettingsFile.h"

namespace Ferlo {

LinkSettings LinkSettings::Load(const SettingsFile& file) {
    LinkSettings settings;
    const auto section = file.Section(Section);
    if (!section) {
        return settings;
    }
    constexpr const char* Expected = "an http:// or https:// address";
    SettingsFile::ReadString(*section, Section, "privacy_policy", SettingsFile::WebAddress, Expected,
                             settings.privacyPolicy);
    SettingsFile::ReadString(*section, Section, "rate", SettingsFile::WebAddress, Expected, settings.rate);
    return settings;
}

}  // namespace Ferlo
