#pragma once

#include "engine/core/GameObject.h"

namespace Ferlo {
class Popup;
}

namespace scene {

// "unlock_theme": the theme's picture and price; "UNLOCK" closes it confirmed (the theme list then buys the
// theme), the close button and the back key cancel.
Ferlo::Popup& BuildUnlockThemePopup(engine::GameObject& popups);

}  // namespace scene
