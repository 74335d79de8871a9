#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/CanvasGroup.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace tweentest {

// Runs a function in its Update, so a test can act "inside" a frame.
struct Driver : engine::Component {
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) {
            onUpdate();
        }
    }
};

// 1/8 s steps are exact in binary, so times add up without rounding.
inline constexpr float Step = 0.125f;

class TweenTest : public ::testing::Test {
  protected:
    engine::GameObject& Make(std::string name, engine::GameObject* parent = nullptr) {
        return scene.CreateObject(std::move(name), parent);
    }
    void Frames(int count, float dt = Step) {
        for (int i = 0; i < count; ++i) {
            scene.Frame(dt);
        }
    }
    float X(const engine::RectTransform& rect) const { return rect.AnchoredPosition().x; }
    size_t Active() { return scene.Service<engine::TweenManager>().ActiveCount(); }

    engine::Scene scene;
};

}  // namespace tweentest
