#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/UI/UIBaseBehaviour.h"

namespace engine {
class ParticleSystem;
}

namespace Ferlo {

// The one-time tutorial of a hint button: a spinning star flies in over a dark overlay (the wheel's guide
// flies it), turns into the hint's icon beside an explanation, and a tap on the icon uses the hint once for
// free; the icon then flies to the real hint button, which appears where it lands. The effect is its own
// object; the overlay and the explanations stand apart from it, so they stay put while it flies.
class HintEffect : public UIBaseBehaviour {
  public:
    static constexpr const char* SingleType = "single";
    static constexpr const char* MultipleType = "multiple";

    // Configured.
    engine::Handle<engine::GameObject> star;
    engine::Handle<engine::ParticleSystem> trailPartical;
    engine::Handle<engine::ParticleSystem> circlePartical;   // burst on arrival
    engine::Handle<engine::ParticleSystem> arrivedPartical;  // glow while waiting and on landing
    engine::Handle<engine::GameObject> singleHintImg;
    engine::Handle<engine::GameObject> mutilpleHintImg;
    // Takes every touch while the tutorial waits for the icon.
    engine::Handle<engine::Image> mask;
    engine::Handle<engine::RectTransform> tellUserGuideText1;  // the single hint's explanation
    engine::Handle<engine::RectTransform> tellUserGuideText3;  // the multiple hint's
    engine::Handle<engine::RectTransform> realSingleHint;
    engine::Handle<engine::RectTransform> realMutilpleHint;
    // Where the effect appears (its parent's local units) and the bend of its flight to the real button.
    engine::Vector3 startPosition{475, 1290, 0};
    engine::Vector3 finalFlightVia{251, -183, 0};

    // SingleType or MultipleType; set before the tutorial starts.
    std::string hintType;
    // The flight to the real button is under way.
    bool goingFinalTarget = false;

    // The tutorial's start: the effect and the overlay shown, the star trailing sparks, at startPosition.
    void Init();
    // The star spins ever faster for 5 s.
    void StartRotation();
    // At the end of the flight in: the star becomes the hint's icon, with its explanation.
    void DoFlyComplete();
    // Bound to the icons: the free hint, then the flight to the real button.
    void OnHintDisplayTouch();
    // Ends a tutorial that its level left unfinished: everything of it hidden at once; a real button the
    // player has already earned is shown.
    void Stop();

  private:
    bool IsSingle() const { return hintType == SingleType; }
    engine::RectTransform* RealButton() const;
    // The point of the target's rectangle at this effect's pivot, in the effect's parent's space.
    engine::Vector3 LandingPoint(const engine::RectTransform& target) const;
    // The arrival glow: shown and playing, or hidden.
    void SetGlow(bool on);
    static void Play(const engine::Handle<engine::ParticleSystem>& effect);
    engine::Routine ShowHintDisplay();
    engine::Routine ConfirmHint();
    engine::Routine FinishFlight();
};

}  // namespace Ferlo
