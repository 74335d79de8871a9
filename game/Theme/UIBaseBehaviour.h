#pragma once

#include "game/UI/UIBaseBehaviour.h"

namespace Bramwick {

// The theme system's UI components have the same base as the game's: the object's rectangle and its canvas
// group, looked up once and added when missing.
using UIBaseBehaviour = Ferlo::UIBaseBehaviour;

}  // namespace Bramwick
