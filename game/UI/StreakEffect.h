#pragma once

namespace Ferlo {

// The found-word streak effect of the game screen, switched by the screens and popups that cover or uncover
// it. Does nothing while the gameplay controller or its effect is missing.
class StreakEffect {
  public:
    static void SetActive(bool active);
    // The player is on a streak (at least one word found in a row).
    static bool StreakRunning();
};

}  // namespace Ferlo
