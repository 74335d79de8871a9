#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Ferlo {
class Popup;
}

namespace scene {

// A dialog laid out as every popup of the game is: a dimmed backdrop that takes every press, and a rounded
// light panel in the middle whose content goes after its face.
struct PopupFrame {
    engine::GameObject* root = nullptr;
    engine::GameObject* panel = nullptr;
};

// Built closed (inactive) under `popups`.
PopupFrame BuildPopupFrame(engine::GameObject& popups, const char* name, engine::Vector2 panelSize);
// Zooms the panel in with a little overshoot; the back key may close it.
void ConfigurePopup(Ferlo::Popup& popup, const PopupFrame& frame);
// The panel's heading, `top` below its upper edge.
engine::Text& PopupTitle(const PopupFrame& frame, std::string text, float top);
// Wrapped body text between `top` and `bottom` (from the panel's upper and lower edges).
engine::Text& PopupBody(const PopupFrame& frame, std::string text, float top, float bottom);
// A round close button in the panel's upper right corner.
engine::Button& PopupCloseButton(const PopupFrame& frame);
// The dialog's main action: a button in the theme's colour with a white label, its centre `bottom` above the
// middle of the panel's lower edge.
engine::Button& PopupActionButton(engine::GameObject& panel, const char* name, float bottom,
                                  engine::Vector2 size, std::string text, int fontSize);

// "not_enough_coins": why the hint (or the theme) was not bought, and how coins are earned.
Ferlo::Popup& BuildNotEnoughCoinsPopup(engine::GameObject& popups);
// "RateUs": asks for a rating; its button records that the player rated and opens `rateUrl`.
Ferlo::Popup& BuildRateUsPopup(engine::GameObject& popups, std::string rateUrl);

}  // namespace scene
