/*
 * Collects states and transitions and finds states by scanning in the order they were added.
 * States are only appended, so an index stays valid, and that order also decides between equal
 * names and picks each layer's default.
 */
#include "engine/fx/AnimatorController.h"

#include <algorithm>

namespace engine {

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                                 int layer, float speed) {
    layer = std::max(layer, 0);
    states.push_back({std::move(name), layer, std::move(clip), speed});
    // A first state on layer 2 makes three layers, and layers 0 and 1 have no default state until
    // they get one.
    layerCount = std::max(layerCount, layer + 1);
    return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string trigger, std::string to) {
    transitions.push_back({std::move(from), std::move(trigger), std::move(to)});
    return *this;
}

int AnimatorController::FindState(std::string_view name, int layer) const {
    int best = -1;
    for (int i = 0; i < int(states.size()); ++i) {
        const State& s = states[size_t(i)];
        if (s.name != name) {
            continue;
        }
        if (s.layer == layer) {
            return i;
        }
        // For layer -1 the lowest layer wins, and the strict comparison keeps the earlier state on
        // a tie.
        if (layer < 0 && (best < 0 || s.layer < states[size_t(best)].layer)) {
            best = i;
        }
    }
    return best;
}

int AnimatorController::DefaultState(int layer) const {
    for (int i = 0; i < int(states.size()); ++i) {
        if (states[size_t(i)].layer == layer) {
            return i;
        }
    }
    return -1;
}

}  // namespace engine
