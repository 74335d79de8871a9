#pragma once

#include "game/UI/UIAnimationShortcuts.h"

namespace Bramwick {

// The theme system's UI animation: the game's, except that every run, the restart of a loop included, waits
// the start delay first.
class UIAnimation final : public Ferlo::UIAnimationShortcuts<UIAnimation> {
  public:
    UIAnimation() : UIAnimationShortcuts(LoopRestart::WaitsDelay) {}

    void Play() { Run(false); }
};

}  // namespace Bramwick
