#pragma once

#include "engine/fx/AnimationCurve.h"
#include "engine/ui/CallbackList.h"
#include "game/UI/UIAnimation.h"

namespace Ferlo {

// How a screen appears or goes: at once, or by a fade or a sideways swipe of a given length and easing.
// A fresh record shows and hides at once.
struct TransitionInfo {
    enum class Type { Fade = 0, Swipe = 1 };
    // Raised at the start of every transition that uses the record.
    using OnTransitionEvent = engine::CallbackList<>;

    bool animate = false;
    Type animationType = Type::Fade;
    float animationDuration = 0;
    UIAnimation::Style animationStyle = UIAnimation::Style::Linear;
    engine::AnimationCurve animationCurve;
    OnTransitionEvent onTransition;
};

}  // namespace Ferlo
