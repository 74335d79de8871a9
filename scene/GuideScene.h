#pragma once

#include "engine/core/GameObject.h"

namespace scene {

class GameScreen;

// The first-play guides of the puzzle screen, configured on its wheel: the swipe guide's dimming of the
// wheel area (the wheel and the chosen letters stay bright above it) and its finger, the shuffle guide's
// dimming of the whole screen with the one button that stays free, and the hint tutorials on a layer of
// their own above everything of the screen. Call at the end of building the screen (`game`, in its root
// `screen`); the banner built into the wheel area afterwards stands above both dimmings.
void BuildGuides(GameScreen& game, engine::GameObject& screen);

}  // namespace scene
