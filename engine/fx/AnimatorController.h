#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fx/AnimationClip.h"

namespace engine {

// The states and transitions an Animator plays, shared by every object built from one template. Each layer
// has its own current state; the first state added to a layer is where it starts and where a reset returns.
class AnimatorController {
  public:
    struct State {
        std::string name;
        int layer = 0;
        std::shared_ptr<const AnimationClip> clip;  // null: a state that drives nothing
        float speed = 1;
    };
    // Leaves `from` (empty: any state of the layer) for `to` when `trigger` is set; an empty trigger leaves
    // when the state's clip has played to its end.
    struct Transition {
        std::string from;
        std::string trigger;
        std::string to;
    };

    AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, int layer = 0,
                                 float speed = 1);
    AnimatorController& AddTransition(std::string from, std::string trigger, std::string to);

    int LayerCount() const { return layerCount; }
    const std::vector<State>& States() const { return states; }
    const std::vector<Transition>& Transitions() const { return transitions; }
    // Index of the named state on the layer (-1: the first layer that has it), or -1.
    int FindState(std::string_view name, int layer = -1) const;
    // Index of the layer's first state, or -1 for a layer without states.
    int DefaultState(int layer) const;

  private:
    std::vector<State> states;
    std::vector<Transition> transitions;
    int layerCount = 0;
};

}  // namespace engine
