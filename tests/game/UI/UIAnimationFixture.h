#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/Harness.h"
#include "game/UI/UIAnimation.h"

// A canvas with one target object, stepped in quarter seconds so times and values are exact.
class UIAnimationFixture : public testing::Test {
  protected:
    static constexpr float Dt = 0.25f;

    UIAnimationFixture() { engine::Log::SetEchoToStderr(false); }
    ~UIAnimationFixture() override { engine::Log::SetEchoToStderr(true); }

    float X() const { return target.Transform().AnchoredPosition().x; }
    void Step(int frames = 1) { h.Step(frames, Dt); }
    // x after each of the next `frames` frames.
    std::vector<float> TraceX(int frames) {
        std::vector<float> trace;
        for (int i = 0; i < frames; ++i) {
            Step();
            trace.push_back(X());
        }
        return trace;
    }

    engine::Harness h;
    engine::GameObject& canvas = h.CreateCanvas();
    engine::GameObject& target = canvas.CreateChild("Target");
};
