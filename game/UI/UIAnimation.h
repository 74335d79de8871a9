#pragma once

#include "game/UI/UIAnimationShortcuts.h"

namespace Ferlo {

// The game's UI animation. The restart of a Repeat or Reverse loop follows at once, without the start delay.
class UIAnimation final : public UIAnimationShortcuts<UIAnimation> {
  public:
    UIAnimation() : UIAnimationShortcuts(LoopRestart::SkipsDelay) {}

    // Starts a run; `looping` is true only for the restart of a loop, and skips the start delay.
    void Play(bool looping) { Run(looping); }
};

}  // namespace Ferlo
