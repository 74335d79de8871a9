#pragma once

#include <SDL.h>

namespace engine {

class Scene;
class SdlWindow;

// Turns SDL's events into what the scene understands: mouse and the first touch into the single pointer,
// Escape (and a device back button) into the back key, letters, Backspace, Enter and Space into key presses,
// the mouse wheel and trackpad scrolling into scroll samples at the mouse, size changes into the display
// size, minimise or focus loss into a pause and restore into a resume.
class SdlEventPump {
  public:
    SdlEventPump(SdlWindow& window, Scene& scene) : window(window), scene(scene) {}

    // Handles everything pending; false once the player asked to quit (close button, window manager).
    bool Pump();
    void Handle(const SDL_Event& event);
    bool QuitRequested() const { return quit; }

    // Blocks until an event is pending (true; it stays queued for Pump) or `milliseconds` have passed.
    bool WaitForEvent(int milliseconds);
    // Minimised or hidden: nothing of the window can be seen.
    bool Minimized() const { return minimized; }
    bool Focused() const { return focused; }

  private:
    void HandleWindowEvent(const SDL_WindowEvent& event);
    // Whether the window can be seen and has the focus, for the frame loop's pace.
    void TrackVisibility(const SDL_WindowEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleWheel(const SDL_MouseWheelEvent& event);
    void SetPaused(bool value);
    void UpdateDisplaySize();

    SdlWindow& window;
    Scene& scene;
    bool quit = false;
    bool paused = false;
    bool minimized = false;
    bool focused = true;
    bool fingerDown = false;
    SDL_FingerID finger = 0;
};

}  // namespace engine
