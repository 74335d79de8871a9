#pragma once

#include <emscripten/html5.h>

#include <functional>

namespace engine {

class Scene;
class WebCanvas;

// Turns the page's events into what the scene understands, as the desktop's pump does with SDL's: the mouse
// and the first touch into the single pointer, Escape into the back key, letters, Backspace, Enter and Space
// into key presses, the wheel into scroll samples, a resized page into the display size, and a hidden page
// into a pause (a shown one into a resume). Events arrive between animation frames, so the frame that
// follows sees them in order.
class WebEventPump {
  public:
    WebEventPump(WebCanvas& canvas, Scene& scene);
    ~WebEventPump();
    WebEventPump(const WebEventPump&) = delete;
    WebEventPump& operator=(const WebEventPump&) = delete;

    // Once a frame: follows the canvas's size.
    void Pump();
    bool Hidden() const { return hidden; }

    // Called when the page is hidden, after the scene has heard of the pause (it saves then), and when it
    // is being closed.
    std::function<void()> onHidden;

  private:
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static EM_BOOL OnWheel(int type, const EmscriptenWheelEvent* event, void* self);
    static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
    static const char* OnUnload(int type, const void* reserved, void* self);
    void HandleTouch(int type, const EmscriptenTouchEvent& event);
    bool HandleKey(const EmscriptenKeyboardEvent& event);
    void SetHidden(bool value);

    WebCanvas& canvas;
    Scene& scene;
    bool hidden = false;
    bool mouseDown = false;
    bool fingerDown = false;
    int finger = 0;
};

}  // namespace engine
