#pragma once

namespace engine {
class Button;
}

namespace Ferlo {
class Popup;
}

namespace scene {

// A click on `button` closes `popup`, cancelled or not (the popup may be gone by then). The first such
// button of a popup is the one Enter presses, unless the popup names its default button itself.
void HideOnClick(engine::Button& button, Ferlo::Popup& popup, bool cancelled);

}  // namespace scene
