#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/SceneSystem.h"

namespace engine {

class Button;
class Scene;

// Keeps the enabled buttons' tints in step with the canvas groups above them. Groups rarely change, so a
// frame in which none did costs one comparison, not a walk up from every button.
class ButtonStates : public SceneSystem {
  public:
    explicit ButtonStates(Scene& scene) : scene(scene) {}

    void Add(Button* button);
    void Remove(Button* button);
    // After the late updates, before layout: where a button used to look at its groups itself.
    void Tick(FramePhase phase) override;
    int Order() const override { return 50; }

  private:
    Scene& scene;
    std::vector<Button*> buttons;
    uint64_t seenVersion = 0;
    bool holes = false;
};

}  // namespace engine
