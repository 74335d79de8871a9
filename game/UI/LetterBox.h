#pragma once

#include "engine/core/Object.h"
#include "engine/fx/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/UIBaseBehaviour.h"

namespace Ferlo {

// One letter of the wheel: the letter, a filled disc shown while it is selected and a ring that pulses once
// when it becomes selected. The parts are set by whoever builds the letter template.
class LetterBox : public UIBaseBehaviour {
  public:
    engine::Handle<engine::Text> letterText;
    engine::Handle<engine::Image> SelectOutline;  // the ring
    engine::Handle<engine::Image> SelectBg;       // the disc
    engine::AnimationCurve letterAmntInCurve;     // easing of the ring's pulse

    // The letter has joined the selection: pulse the ring, show the disc.
    void FadeInOutline();
    // The letter has left the selection.
    void FadeOutOutline();

    // Takes away what an earlier use of a pooled letter left behind: a pulse or a shuffle move still under
    // way, and the selected look.
    void ResetAnimations();

  private:
    void EndPulse();
};

}  // namespace Ferlo
