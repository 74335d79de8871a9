#include "engine/sdl/SdlEventPump.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/sdl/SdlWindow.h"

namespace engine {

bool SdlEventPump::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Handle(event);
    }
    return !quit;
}

bool SdlEventPump::WaitForEvent(int milliseconds) {
    return SDL_WaitEventTimeout(nullptr, milliseconds) != 0;
}

void SdlEventPump::Handle(const SDL_Event& event) {
    Input& input = scene.GetInput();
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID == window.Id()) {
                HandleWindowEvent(event.window);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events too; the copies SDL makes of them as mouse events are skipped.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                // Integer mouse coordinates name a pixel; its centre is half a pixel in.
                Vector2 p = window.ToScreen(float(event.button.x) + 0.5f, float(event.button.y) + 0.5f);
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    input.PointerDown(p);
                } else {
                    input.PointerUp(p);
                }
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                input.PointerMove(
                    window.ToScreen(float(event.motion.x) + 0.5f, float(event.motion.y) + 0.5f));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key);
            break;
        case SDL_MOUSEWHEEL:
            HandleWheel(event.wheel);
            break;
        default:
            break;
    }
}

void SdlEventPump::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateDisplaySize();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            quit = true;
            break;
        default:
            break;
    }
    TrackVisibility(event);
}

void SdlEventPump::TrackVisibility(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimized = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimized = false;
            // The frame loop presents only what changed; a window seen again needs its picture again.
            scene.MarkVisualChange();
            window.Invalidate();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            scene.MarkVisualChange();
            window.Invalidate();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused = true;
            break;
        default:
            break;
    }
}

void SdlEventPump::HandleFinger(const SDL_TouchFingerEvent& event) {
    // Only the first finger down drives the pointer; the others are ignored until it lifts.
    if (event.type == SDL_FINGERDOWN && !fingerDown) {
        fingerDown = true;
        finger = event.fingerId;
    } else if (!fingerDown || event.fingerId != finger) {
        return;
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(window.Raw(), &w, &h);
    Vector2 p = window.ToScreen(event.x * float(w), event.y * float(h));
    Input& input = scene.GetInput();
    if (event.type == SDL_FINGERDOWN) {
        input.PointerDown(p);
    } else if (event.type == SDL_FINGERMOTION) {
        input.PointerMove(p);
    } else {
        input.PointerUp(p);
        fingerDown = false;
    }
}

void SdlEventPump::HandleKey(const SDL_KeyboardEvent& event) {
    Input& input = scene.GetInput();
    const SDL_Keycode key = event.keysym.sym;
    // Holding Backspace keeps taking letters off; a held letter, Enter or Space acts once.
    if (key == SDLK_BACKSPACE) {
        input.PressKey(Input::Key::Backspace);
    }
    if (event.repeat) {
        return;
    }
    // Shortcuts with Ctrl, Alt or the system key belong to the desktop, not to the game.
    const bool modified = (event.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        input.PressBack();
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        input.PressKey(Input::Key::Enter);
    } else if (key == SDLK_SPACE && !modified) {
        input.PressKey(Input::Key::Space);
    } else if (key >= SDLK_a && key <= SDLK_z && !modified) {
        input.PressLetter(char(key));
    }
}

void SdlEventPump::HandleWheel(const SDL_MouseWheelEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    // The amounts stay as the desktop delivers them, so a player's choice of "natural" scrolling holds.
    const Vector2 at = window.ToScreen(float(event.mouseX) + 0.5f, float(event.mouseY) + 0.5f);
    scene.GetInput().PointerScroll(at, {event.preciseX, event.preciseY});
}

void SdlEventPump::SetPaused(bool value) {
    // Focus loss and minimising often come together; the scene hears each change once.
    if (paused == value) {
        return;
    }
    paused = value;
    scene.SetApplicationPaused(value);
    if (auto* audio = scene.FindService<AudioSystem>()) {
        audio->SetPaused(value);
    }
}

void SdlEventPump::UpdateDisplaySize() {
    scene.GetDisplay().SetSize(window.PixelWidth(), window.PixelHeight());
    scene.MarkVisualChange();
}

}  // namespace engine
