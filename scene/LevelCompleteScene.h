#pragma once

#include "engine/core/GameObject.h"

namespace Ferlo {
class LevelFinishPop;
}

namespace scene {

// "level_complete": a burst of rays behind the heading, the pack and chapter, the points, the chapter bar
// with its coin at the end, the extra-word line with its coin, and the next and back buttons; an outline
// that flares around the panel and a light that sweeps across the next button. Behind the panel, the
// completion background (a GameBg named CompleteBackgroundName) glows in the theme's colour.
inline constexpr const char* CompleteBackgroundName = "CompleteBg";
Ferlo::LevelFinishPop& BuildLevelCompletePopup(engine::GameObject& popups);

}  // namespace scene
