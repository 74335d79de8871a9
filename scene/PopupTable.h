#pragma once

#include <span>

#include "engine/core/GameObject.h"

namespace Ferlo {
class Popup;
class PopsManager;
}  // namespace Ferlo

namespace scene {

// Builds one popup, closed, into the popup layer.
using PopupBuilder = Ferlo::Popup& (*)(engine::GameObject& popups);

struct PopupRow {
    const char* id;
    PopupBuilder build;
};

// Every popup of the game. Adding a popup takes its behaviour, its builder and one row here; nothing else
// needs to know it, and a popup without a row does not exist for the game (controls that would open it are
// hidden, see ScreensScene).
std::span<const PopupRow> PopupRows();

// Builds every popup of `rows` under `popups` and adds the popup manager, which knows them by id, to
// `managers`.
Ferlo::PopsManager& BuildPopups(engine::GameObject& popups, engine::GameObject& managers,
                                std::span<const PopupRow> rows = PopupRows());

}  // namespace scene
