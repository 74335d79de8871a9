/*
 * Plays controller states by keeping a state index and a time for each layer, and turning that
 * time into curve values written through bindings. OnEnable registers with the scene's ticker,
 * which then drives Advance. Bind has to run before Apply, because it builds trackBindings,
 * indexed first by state and then by track of that state's clip. Triggers are shared by the
 * layers, which run in ascending order, so the first layer with a usable transition consumes the
 * trigger.
 */
#include "engine/fx/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/fx/ComponentTicker.h"

namespace engine {

namespace {

using AnimatorTicker = ComponentTicker<Animator, &Animator::Advance>;

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> value) {
    controller = std::move(value);
    // The old bindings belong to the previous controller's state indices. On an inactive animator
    // the rebuild waits for OnEnable.
    bound = false;
    bindings.clear();
    trackBindings.clear();
    if (IsActiveAndEnabled()) {
        Bind();
        ResetLayers();
    }
}

void Animator::OnEnable() {
    GetScene().Service<AnimatorTicker>().Add(this);
    // Does nothing when already bound, so the defaults recorded the first time survive disabling
    // and enabling again. The layers do restart.
    Bind();
    ResetLayers();
}

void Animator::OnDisable() {
    GetScene().Service<AnimatorTicker>().Remove(this);
}

void Animator::Bind() {
    if (bound || !controller) {
        return;
    }
    bound = true;
    // One binding per animated (path, property), shared by every clip that drives it, so the default
    // recorded here is the value before any clip touched it.
    for (const auto& state : controller->States()) {
        // Added even for a state without a clip, so that the outer index stays equal to the state
        // index.
        std::vector<int>& indices = trackBindings.emplace_back();
        if (!state.clip) {
            continue;
        }
        for (const auto& track : state.clip->Tracks()) {
            auto same = std::find_if(bindings.begin(), bindings.end(), [&](const AnimationBinding& b) {
                return b.Path() == track.path && b.GetProperty() == track.property;
            });
            if (same == bindings.end()) {
                bindings.emplace_back(GetGameObject(), track.path, track.property);
                // Growing the vector may move its elements and invalidate iterators, so the
                // position is taken afresh. For the same reason the tracks store indices, not
                // pointers.
                same = bindings.end() - 1;
            }
            indices.push_back(int(same - bindings.begin()));
        }
    }
}

void Animator::ResetLayers() {
    layers.assign(controller ? size_t(controller->LayerCount()) : 0, Layer{});
    for (int i = 0; i < int(layers.size()); ++i) {
        // This is -1 for a layer number that no state uses, and Advance skips such a layer.
        layers[size_t(i)].state = controller->DefaultState(i);
    }
}

void Animator::Rebind() {
    // Binding comes first so that an animator that was never bound records its defaults before
    // they are restored.
    Bind();
    for (const auto& binding : bindings) {
        binding.RestoreDefault();
    }
    triggers.clear();
    ResetLayers();
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    int index = controller ? controller->FindState(state, layer) : -1;
    if (index < 0) {
        Log::Warning("[Animator] " + GetGameObject().Name() + " has no state named \"" + std::string(state) +
                     "\".");
        return;
    }
    Bind();
    if (layers.empty()) {
        ResetLayers();
    }
    // The layer argument may be -1, so the layer to switch is read from the state that was found.
    int target = controller->States()[size_t(index)].layer;
    // A fraction of 0.5 in a 2 second clip starts at 1 second. A state without a clip has length 0
    // and starts at 0.
    Enter(target, index, normalizedTime * ClipLength(index));
}

void Animator::SetTrigger(std::string_view name) {
    if (std::find(triggers.begin(), triggers.end(), name) == triggers.end()) {
        triggers.emplace_back(name);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(triggers, name);
}

bool Animator::ConsumeTrigger(const std::string& name) {
    auto it = std::find(triggers.begin(), triggers.end(), name);
    if (it == triggers.end()) {
        return false;
    }
    triggers.erase(it);
    return true;
}

std::string_view Animator::CurrentState(int layer) const {
    if (layer < 0 || layer >= int(layers.size()) || layers[size_t(layer)].state < 0) {
        return {};
    }
    return controller->States()[size_t(layers[size_t(layer)].state)].name;
}

float Animator::NormalizedTime(int layer) const {
    if (layer < 0 || layer >= int(layers.size()) || layers[size_t(layer)].state < 0) {
        return 0;
    }
    float length = ClipLength(layers[size_t(layer)].state);
    // A state of zero length counts as finished and reads 1, which also avoids dividing by zero.
    return length > 0 ? layers[size_t(layer)].time / length : 1;
}

float Animator::ClipLength(int state) const {
    const auto& clip = controller->States()[size_t(state)].clip;
    return clip ? std::max(clip->Duration(), 0.0f) : 0;
}

void Animator::Enter(int layerIndex, int state, float time) {
    layers[size_t(layerIndex)] = {state, time};
}

// Tries the transitions in the order they were added and takes at most one, so with several
// triggers set the earliest usable transition wins and the other triggers stay set.
void Animator::TakeTriggeredTransition(int layerIndex) {
    const auto& states = controller->States();
    const std::string& current = states[size_t(layers[size_t(layerIndex)].state)].name;
    for (const auto& t : controller->Transitions()) {
        if (t.trigger.empty() || (!t.from.empty() && t.from != current)) {
            continue;
        }
        int to = controller->FindState(t.to, layerIndex);
        // The target is checked before the trigger is consumed. A transition to a state of another
        // layer therefore leaves the trigger for that layer to use.
        if (to >= 0 && ConsumeTrigger(t.trigger)) {
            Enter(layerIndex, to, 0);
            return;
        }
    }
}

bool Animator::TakeExitTransition(int layerIndex) {
    const std::string& current = controller->States()[size_t(layers[size_t(layerIndex)].state)].name;
    for (const auto& t : controller->Transitions()) {
        if (t.trigger.empty() && t.from == current) {
            int to = controller->FindState(t.to, layerIndex);
            if (to >= 0) {
                Enter(layerIndex, to, 0);
                return true;
            }
        }
    }
    return false;
}

void Animator::Advance(float dt) {
    if (!controller) {
        return;
    }
    for (int i = 0; i < int(layers.size()); ++i) {
        Layer& layer = layers[size_t(i)];
        if (layer.state < 0) {
            continue;
        }
        TakeTriggeredTransition(i);
        // Read after the triggered transition, so a state entered just now already advances by
        // this dt at its own speed.
        const auto& state = controller->States()[size_t(layer.state)];
        layer.time += dt * speed * state.speed;
        float length = ClipLength(layer.state);
        bool ended = false;
        if (layer.time >= length) {
            if (state.clip && state.clip->Loops() && length > 0) {
                // Keeps the overshoot so the loop does not lose time: 1.9 s plus 0.3 s in a 2
                // second clip continues at 0.2 s. It also copes with a step longer than the clip.
                layer.time = std::fmod(layer.time, length);
            } else {
                // Clamping makes Apply sample the clip exactly at its end. Without an exit
                // transition the layer rests here, and SecondsUntilWork no longer counts it as
                // playing.
                layer.time = length;
                ended = true;
            }
        }
        // A clip that ends shows its last values before the next state takes over.
        Apply(layer);
        if (ended && TakeExitTransition(i)) {
            // Enter changed this same layer in place, so the second call writes the new state's
            // values at time 0 within the same frame.
            Apply(layer);
        }
    }
}

double Animator::SecondsUntilWork() const {
    if (controller) {
        // A trigger that no transition can take still counts as work until it is reset.
        if (!triggers.empty()) {
            return 0;
        }
        for (const Layer& layer : layers) {
            if (layer.state < 0) {
                continue;
            }
            const auto& clip = controller->States()[size_t(layer.state)].clip;
            if (clip && (clip->Loops() || layer.time < ClipLength(layer.state))) {
                return 0;
            }
        }
    }
    return std::numeric_limits<double>::infinity();
}

void Animator::Apply(const Layer& layer) const {
    const auto& clip = controller->States()[size_t(layer.state)].clip;
    if (!clip) {
        return;
    }
    const auto& tracks = clip->Tracks();
    // Runs parallel to the clip's tracks: entry k is the binding that track k writes to.
    const auto& indices = trackBindings[size_t(layer.state)];
    for (size_t k = 0; k < tracks.size(); ++k) {
        bindings[size_t(indices[k])].Apply(tracks[k].curve.Evaluate(layer.time));
    }
}

}  // namespace engine
