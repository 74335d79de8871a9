#include "game/Utils/LinkSettings.h"

#include "game/Utils/SettingsFile.h"

namespace Ferlo {

LinkSettings LinkSettings::Load(const std::filesystem::path& dataDir) {
    LinkSettings settings;
    const auto section = SettingsFile::Section(dataDir, Section);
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
