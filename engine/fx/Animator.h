#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/fx/AnimationBinding.h"
#include "engine/fx/AnimatorController.h"

namespace engine {

// Plays the clips of an AnimatorController on its object and the object's descendants: one current state
// per layer, switched by name (Play), by triggers, or when a clip ends. The scene advances every enabled
// animator after the frame's updates; layers apply in order, so a later layer wins on a shared property.
// Switching is immediate (no blending).
class Animator : public Component {
  public:
    float speed = 1;

    void SetController(std::shared_ptr<const AnimatorController> value);
    const AnimatorController* Controller() const { return controller.get(); }

    // Switches the layer (-1: the first layer that has the state) to the named state, at a fraction of its
    // clip (0 = its start). Takes effect in the next advance. An unknown name is logged and ignored.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    // Set until a transition on that trigger is taken.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Back to the start: every animated property to the value it had when first bound, every layer to its
    // first state at time 0, no trigger set.
    void Rebind();

    // The layer's current state, or empty.
    std::string_view CurrentState(int layer = 0) const;
    // Time in the current state as a fraction of its clip's length (a looping clip starts again at 0).
    float NormalizedTime(int layer = 0) const;

    // Advances every layer by dt (times `speed` and the state's speed) and writes the clips' values.
    void Advance(float dt);
    // 0 while a clip plays or a trigger waits (every frame may change something), +infinity otherwise.
    double SecondsUntilWork() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Layer {
        int state = -1;
        float time = 0;
    };

    void Bind();
    void ResetLayers();
    void TakeTriggeredTransition(int layerIndex);
    bool TakeExitTransition(int layerIndex);
    void Enter(int layerIndex, int state, float time);
    void Apply(const Layer& layer) const;
    float ClipLength(int state) const;
    bool ConsumeTrigger(const std::string& name);

    std::shared_ptr<const AnimatorController> controller;
    std::vector<Layer> layers;
    std::vector<AnimationBinding> bindings;
    std::vector<std::vector<int>> trackBindings;  // per state, per track of its clip: index into bindings
    std::vector<std::string> triggers;
    bool bound = false;
};

}  // namespace engine
