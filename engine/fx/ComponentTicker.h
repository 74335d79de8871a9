#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"

namespace engine {

// A scene system that advances every enabled component of one kind after the frame's updates, by the frame's
// scaled delta time; each component says when it next has work (`SecondsUntilWork`). Components add
// themselves when enabled and remove themselves when disabled; either may happen while the ticker walks its
// list (an animator that switches another object off).
template <class T, void (T::*Advance)(float)>
class ComponentTicker : public SceneSystem {
  public:
    explicit ComponentTicker(Scene& scene) : scene(scene) {}

    void Add(T* component) {
        if (std::find(items.begin(), items.end(), component) == items.end()) {
            items.push_back(component);
        }
    }
    void Remove(T* component) {
        auto it = std::find(items.begin(), items.end(), component);
        if (it != items.end()) {
            *it = nullptr;
            holes = true;
        }
    }

    void Tick(FramePhase phase) override {
        if (phase != FramePhase::AfterUpdate) {
            return;
        }
        float dt = scene.GetTime().DeltaTime();
        // Components enabled during the walk are appended and wait for the next frame.
        for (size_t i = 0, n = items.size(); i < n; ++i) {
            if (T* item = items[i]) {
                (item->*Advance)(dt);
            }
        }
        if (holes) {
            std::erase(items, nullptr);
            holes = false;
        }
    }

    // The soonest any of the components has work.
    double SecondsUntilWork() const override {
        double soonest = std::numeric_limits<double>::infinity();
        for (T* item : items) {
            if (item) {
                soonest = std::min(soonest, item->SecondsUntilWork());
            }
        }
        return soonest;
    }

  private:
    Scene& scene;
    std::vector<T*> items;
    bool holes = false;
};

}  // namespace engine
