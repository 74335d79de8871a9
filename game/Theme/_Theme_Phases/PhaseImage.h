#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/fx/AnimationCurve.h"
#include "engine/ui/Image.h"

namespace Bramwick::Tilecraft {

// Moves the colour of the image on its object from one of its colours to another, for ever: it holds each
// colour for a while, then blends to a different one. It needs at least two distinct colours.
class PhaseImage : public engine::Component {
  public:
    // Configured.
    std::vector<engine::Color> colors;
    float startDelay = 0;
    float phaseDuration = 4;
    float stayDuration = 2;
    engine::AnimationCurve animationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    // State.
    engine::Handle<engine::Image> image;
    engine::Color lastColor;

  protected:
    void Start() override;

  private:
    // Blends to a colour other than the last one, after the stay and `delay` more seconds.
    void Phase(float delay);
    // A random entry of `colors` but the first one equal to `lastColor`.
    engine::Color OtherColor() const;
    engine::Color RandomColor() const;
};

}  // namespace Bramwick::Tilecraft
