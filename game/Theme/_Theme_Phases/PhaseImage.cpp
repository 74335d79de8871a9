/*
 * Runs an endless chain of colour blends: Start shows a first colour, and each blend's finish
 * callback calls Phase for the next. Without an image or colours the chain is not started.
 */
#include "game/Theme/_Theme_Phases/PhaseImage.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/fx/Random.h"
#include "game/Theme/UIAnimation.h"

namespace Bramwick::Tilecraft {

void PhaseImage::Start() {
    image = GetComponent<engine::Image>();
    if (!image || colors.empty()) {
        return;
    }
    lastColor = RandomColor();
    image->SetColor(lastColor);
    // Only the first blend waits the start delay; with the defaults, later ones hold 2 seconds and
    // blend for 4.
    Phase(startDelay);
}

engine::Color PhaseImage::RandomColor() const {
    return colors[size_t(GetScene().Service<engine::Random>().Range(0, int(colors.size())))];
}

engine::Color PhaseImage::OtherColor() const {
    const auto shown = std::find(colors.begin(), colors.end(), lastColor);
    if (shown == colors.end()) {
        return RandomColor();
    }
    // A single colour has nothing to change to.
    if (colors.size() < 2) {
        return lastColor;
    }
    const int excluded = int(shown - colors.begin());
    // Draws from one fewer entry and steps over the excluded one: with 4 colours and index 1
    // excluded, draws 0, 1, 2 become 0, 2, 3.
    int pick = GetScene().Service<engine::Random>().Range(0, int(colors.size()) - 1);
    if (pick >= excluded) {
        ++pick;
    }
    return colors[size_t(pick)];
}

void PhaseImage::Phase(float delay) {
    if (!image) {
        return;
    }
    // Records the target as the blend is set up, so by the finish callback it is the colour on
    // show.
    lastColor = OtherColor();
    UIAnimation& blend = UIAnimation::Color(*image, lastColor, phaseDuration);
    blend.style = UIAnimation::Style::Custom;
    blend.animationCurve = animationCurve;
    blend.startDelay = stayDuration + delay;
    blend.OnAnimationFinished = [this](engine::GameObject&) { Phase(0); };
    blend.Play();
}

}  // namespace Bramwick::Tilecraft
