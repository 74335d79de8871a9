#pragma once

#include "engine/ui/CallbackList.h"
#include "game/Utils/SingleComponent.h"

namespace Ferlo {

// The ways of playing a player can switch in the settings popup, kept in the preferences store:
//   tap to select   letters are tapped one by one instead of dragged across;
//   reduced motion  no animated backgrounds or streak particles, and flights and fades over quickly.
// Neither changes a rule of the game. Both are off until the player turns them on: SDL 2 has no way to ask
// the desktop whether it wants reduced motion, so the game cannot follow it there.
class AccessibilitySettings : public SingleComponent<AccessibilitySettings> {
  public:
    // Flights and fades take this share of their usual time with reduced motion.
    static constexpr float ReducedMotionTimeScale = 0.2f;

    bool TapToSelect() const { return tapToSelect; }
    bool ReducedMotion() const { return reducedMotion; }
    // Stored at once; listeners hear every change.
    void SetTapToSelect(bool on);
    void SetReducedMotion(bool on);
    engine::CallbackList<> OnChanged;

    // The settings of the running game, false where it has none (scenes built without them).
    static bool TapToSelectOn();
    static bool ReducedMotionOn();
    // A flight's or a fade's duration as the player wants it.
    static float MotionTime(float seconds);

  protected:
    void Awake() override;

  private:
    void Store(const char* key, bool on);

    bool tapToSelect = false;
    bool reducedMotion = false;
};

}  // namespace Ferlo
