#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Pointer and key input of one scene. Backends and the test harness queue samples between frames; the frame
// that follows sees them, in order. Screen coordinates are pixels with the origin at the bottom left, y up.
// Mouse and the first touch drive the same single pointer; a mouse wheel or a trackpad scrolls where the
// pointer is without pressing it.
class Input {
  public:
    enum class PointerPhase { Down, Move, Up, Scroll };
    struct PointerSample {
        PointerPhase phase;
        Vector2 position;
        // Scroll samples only: wheel notches (fractions from a trackpad), y positive away from the player.
        Vector2 scroll;
    };

    // The keys the game reads besides the back key. A letter key carries its letter in upper case.
    enum class Key { Letter, Backspace, Enter, Space };
    struct KeyPress {
        Key key;
        char letter = 0;
    };

    void PointerDown(Vector2 screen) { pending.push_back({PointerPhase::Down, screen, {}}); }
    void PointerMove(Vector2 screen) { pending.push_back({PointerPhase::Move, screen, {}}); }
    void PointerUp(Vector2 screen) { pending.push_back({PointerPhase::Up, screen, {}}); }
    void PointerScroll(Vector2 screen, Vector2 notches) {
        pending.push_back({PointerPhase::Scroll, screen, notches});
    }
    void PressBack() { pendingBack = true; }
    void PressKey(Key key) { pendingKeys.push_back({key, 0}); }
    // Letters a to z in either case; anything else is no letter key and is dropped.
    void PressLetter(char letter) {
        if (letter >= 'a' && letter <= 'z') {
            letter = char(letter - 'a' + 'A');
        }
        if (letter >= 'A' && letter <= 'Z') {
            pendingKeys.push_back({Key::Letter, letter});
        }
    }

    // Called by the scene at the start of a frame.
    void BeginFrame() {
        current.swap(pending);
        pending.clear();
        keys.swap(pendingKeys);
        pendingKeys.clear();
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
    // The keys pressed since the last frame, in order.
    const std::vector<KeyPress>& Keys() const { return keys; }

  private:
    std::vector<PointerSample> pending;
    std::vector<PointerSample> current;
    std::vector<KeyPress> pendingKeys;
    std::vector<KeyPress> keys;
    Vector2 position;
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    bool pendingBack = false;
    bool backDown = false;
};

}  // namespace engine
