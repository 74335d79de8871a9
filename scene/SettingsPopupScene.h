#pragma once

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"

namespace Ferlo {
class Popup;
}

namespace scene {

// The settings dialog: a column of labelled switch rows (music, sound effects), the privacy-policy link
// opening `privacyUrl`, and the game's version. The panel grows with its rows.
Ferlo::Popup& BuildSettingsPopup(engine::GameObject& popups, std::string privacyUrl,
                                 std::filesystem::path privacyPage);

}  // namespace scene
