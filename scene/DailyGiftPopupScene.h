#pragma once

#include "engine/core/GameObject.h"

namespace Ferlo {
class Popup;
}

namespace scene {

// "daily_gift": three wrapped boxes to choose from, one gift inside whichever is tapped; built closed into
// the popup layer.
Ferlo::Popup& BuildDailyGiftPopup(engine::GameObject& popups);

}  // namespace scene
