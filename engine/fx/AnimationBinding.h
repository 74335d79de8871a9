#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/fx/AnimationClip.h"

namespace engine {

// One animated property of one live object, found by path below the animator's object. It remembers the
// value the property had when bound, so the animator can put it back.
class AnimationBinding {
  public:
    AnimationBinding(GameObject& root, std::string path, AnimationClip::Property property);

    const std::string& Path() const { return path; }
    AnimationClip::Property GetProperty() const { return property; }
    // Writes the value; nothing happens when the object, or the component the property lives on, is gone.
    void Apply(float value) const;
    void RestoreDefault() const { Apply(defaultValue); }

  private:
    float Read() const;

    Handle<GameObject> target;
    std::string path;
    AnimationClip::Property property;
    float defaultValue = 0;
};

}  // namespace engine
