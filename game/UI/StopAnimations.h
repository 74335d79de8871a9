#pragma once

#include "engine/core/GameObject.h"
#include "game/UI/UIAnimation.h"

namespace Ferlo {

// Removes every UI animation of the object and stops them at once: a removed animation is only destroyed at
// the end of the frame and would otherwise still write its property in the frame it was removed in.
inline void StopAndRemoveAnimations(engine::GameObject& object) {
    for (UIAnimation* a : object.GetComponents<UIAnimation>()) {
        a->Stop();
    }
    UIAnimation::DestroyAllAnimations(object);
}

}  // namespace Ferlo
