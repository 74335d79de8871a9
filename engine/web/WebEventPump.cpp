#include "engine/web/WebEventPump.h"

#include <cstring>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/web/WebCanvas.h"

namespace engine {

namespace {

const char* const Canvas = "#canvas";
// Releases and moves outside the canvas still belong to a drag that began on it.
const char* const Window = EMSCRIPTEN_EVENT_TARGET_WINDOW;

}  // namespace

WebEventPump::WebEventPump(WebCanvas& canvas, Scene& scene) : canvas(canvas), scene(scene) {
    emscripten_set_mousedown_callback(Canvas, this, true, OnMouse);
    emscripten_set_mousemove_callback(Window, this, true, OnMouse);
    emscripten_set_mouseup_callback(Window, this, true, OnMouse);
    emscripten_set_touchstart_callback(Canvas, this, true, OnTouch);
    emscripten_set_touchmove_callback(Canvas, this, true, OnTouch);
    emscripten_set_touchend_callback(Canvas, this, true, OnTouch);
    emscripten_set_touchcancel_callback(Canvas, this, true, OnTouch);
    emscripten_set_keydown_callback(Window, this, true, OnKey);
    emscripten_set_wheel_callback(Canvas, this, true, OnWheel);
    emscripten_set_visibilitychange_callback(this, true, OnVisibility);
    emscripten_set_beforeunload_callback(this, OnUnload);
    EmscriptenVisibilityChangeEvent visibility;
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS) {
        SetHidden(visibility.hidden != 0);
    }
}

WebEventPump::~WebEventPump() {
    emscripten_html5_remove_all_event_listeners();
}

void WebEventPump::Pump() {
    if (canvas.FollowLayout()) {
        scene.GetDisplay().SetSize(canvas.PixelWidth(), canvas.PixelHeight());
        scene.MarkVisualChange();
        canvas.Renderer().Invalidate();
    }
}

EM_BOOL WebEventPump::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& pump = *static_cast<WebEventPump*>(self);
    if (event->button != 0) {
        return false;
    }
    const Vector2 p = pump.canvas.ToScreen(double(event->targetX), double(event->targetY));
    Input& input = pump.scene.GetInput();
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            pump.mouseDown = true;
            input.PointerDown(p);
            return true;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            if (!pump.mouseDown) {
                return false;
            }
            pump.mouseDown = false;
            input.PointerUp(p);
            return true;
        default:
            input.PointerMove(p);
            return false;
    }
}

EM_BOOL WebEventPump::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    static_cast<WebEventPump*>(self)->HandleTouch(type, *event);
    // Handled here, so the browser neither scrolls or zooms the page nor makes mouse events of the touch.
    return true;
}

void WebEventPump::HandleTouch(int type, const EmscriptenTouchEvent& event) {
    Input& input = scene.GetInput();
    for (int i = 0; i < event.numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event.touches[i];
        if (!touch.isChanged) {
            continue;
        }
        // Only the first finger down drives the pointer; the others are ignored until it lifts.
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART && !fingerDown) {
            fingerDown = true;
            finger = touch.identifier;
        } else if (!fingerDown || touch.identifier != finger) {
            continue;
        }
        const Vector2 p = canvas.ToScreen(double(touch.targetX), double(touch.targetY));
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            input.PointerDown(p);
        } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            input.PointerMove(p);
        } else {
            input.PointerUp(p);
            fingerDown = false;
        }
    }
}

EM_BOOL WebEventPump::OnKey(int, const EmscriptenKeyboardEvent* event, void* self) {
    return static_cast<WebEventPump*>(self)->HandleKey(*event);
}

bool WebEventPump::HandleKey(const EmscriptenKeyboardEvent& event) {
    Input& input = scene.GetInput();
    // Holding Backspace keeps taking letters off; a held letter, Enter or Space acts once.
    if (std::strcmp(event.key, "Backspace") == 0) {
        input.PressKey(Input::Key::Backspace);
        return true;
    }
    if (event.repeat) {
        return false;
    }
    // Shortcuts with Ctrl, Alt or the system key belong to the browser, not to the game.
    if (event.ctrlKey || event.altKey || event.metaKey) {
        return false;
    }
    if (std::strcmp(event.key, "Escape") == 0) {
        input.PressBack();
    } else if (std::strcmp(event.key, "Enter") == 0) {
        input.PressKey(Input::Key::Enter);
    } else if (std::strcmp(event.key, " ") == 0) {
        input.PressKey(Input::Key::Space);
    } else if (event.key[0] != 0 && event.key[1] == 0 &&
               ((event.key[0] >= 'a' && event.key[0] <= 'z') ||
                (event.key[0] >= 'A' && event.key[0] <= 'Z'))) {
        input.PressLetter(event.key[0]);
    } else {
        return false;
    }
    return true;
}

EM_BOOL WebEventPump::OnWheel(int, const EmscriptenWheelEvent* event, void* self) {
    auto& pump = *static_cast<WebEventPump*>(self);
    const Vector2 at = pump.canvas.ToScreen(double(event->mouse.targetX), double(event->mouse.targetY));
    // A notch of a wheel in lines or pixels, as the desktop counts it: y positive away from the player.
    double scale = 1.0;
    if (event->deltaMode == DOM_DELTA_PIXEL) {
        scale = 1.0 / 100.0;
    } else if (event->deltaMode == DOM_DELTA_LINE) {
        scale = 1.0 / 3.0;
    }
    pump.scene.GetInput().PointerScroll(at, {float(-event->deltaX * scale), float(-event->deltaY * scale)});
    return true;
}

EM_BOOL WebEventPump::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    static_cast<WebEventPump*>(self)->SetHidden(event->hidden != 0);
    return false;
}

const char* WebEventPump::OnUnload(int, const void*, void* self) {
    auto& pump = *static_cast<WebEventPump*>(self);
    // The page goes: the scene saves as it does when paused, and the save goes to lasting storage.
    if (!pump.hidden) {
        pump.SetHidden(true);
    } else if (pump.onHidden) {
        pump.onHidden();
    }
    return nullptr;
}

void WebEventPump::SetHidden(bool value) {
    if (hidden == value) {
        return;
    }
    hidden = value;
    scene.SetApplicationPaused(value);
    if (auto* audio = scene.FindService<AudioSystem>()) {
        audio->SetPaused(value);
    }
    if (value && onHidden) {
        onHidden();
    } else if (!value) {
        // The page is seen again: its picture is drawn whole.
        scene.MarkVisualChange();
        canvas.Renderer().Invalidate();
    }
}

}  // namespace engine
