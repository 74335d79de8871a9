#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Pointer and key input of one scene. Backends and the test harness queue samples between frames; the frame
// that follows sees them, in order. Screen coordinates are pixels with the origin at the bottom left, y up.
// Mouse and the first touch drive the same single pointer.
class Input {
  public:
    enum class PointerPhase { Down, Move, Up };
    struct PointerSample {
        PointerPhase phase;
        Vector2 position;
    };

    void PointerDown(Vector2 screen) { pending.push_back({PointerPhase::Down, screen}); }
    void PointerMove(Vector2 screen) { pending.push_back({PointerPhase::Move, screen}); }
    void PointerUp(Vector2 screen) { pending.push_back({PointerPhase::Up, screen}); }
    void PressBack() { pendingBack = true; }

    // Called by the scene at the start of a frame.
    void BeginFrame() {
        current.swap(pending);
        pending.clear();
        backDown = pendingBack;
        pendingBack = false;
        wentDown = wentUp = false;
        for (const auto& s : current) {
            position = s.position;
            if (s.phase == PointerPhase::Down) {
                held = true;
                wentDown = true;
            } else if (s.phase == PointerPhase::Up) {
                held = false;
                wentUp = true;
            }
        }
    }

    const std::vector<PointerSample>& Samples() const { return current; }
    bool PointerHeld() const { return held; }
    bool PointerWentDown() const { return wentDown; }
    bool PointerWentUp() const { return wentUp; }
    Vector2 PointerPosition() const { return position; }
    bool BackKeyDown() const { return backDown; }

  private:
    std::vector<PointerSample> pending;
    std::vector<PointerSample> current;
    Vector2 position;
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    bool pendingBack = false;
    bool backDown = false;
};

}  // namespace engine
