#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/RenderTarget.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/soft/SoftRenderer.h"

namespace engine {

// A resizable window with its renderer: SDL's accelerated renderer when the system has a GPU; otherwise the
// software renderer compositing straight into the window's surface, which redraws and presents only what
// changed. Needs the SDL video subsystem to be initialised (SdlSubsystem).
class SdlWindow : public RenderTarget {
    struct Token {
        explicit Token() = default;
    };
    struct DestroyWindow {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    using WindowPtr = std::unique_ptr<SDL_Window, DestroyWindow>;

  public:
    // Size in window units (points); null and a log line when no window can be opened.
    static std::unique_ptr<SdlWindow> Create(const std::string& title, int width, int height);

    engine::Renderer& Renderer() override;
    int PixelWidth() const override;
    int PixelHeight() const override;
    void Present() override;
    // The next frame is drawn and presented whole: the window was exposed, shown again or resized.
    void Invalidate();

    SDL_Window* Raw() const { return window.get(); }
    Uint32 Id() const { return SDL_GetWindowID(window.get()); }
    // A point in window units (origin top left, as SDL reports the mouse) in pixels with the origin at the
    // bottom left, as the engine's input expects. High-density displays have more pixels than units.
    Vector2 ToScreen(float x, float y) const;

    // Drawing with SDL's renderer `renderer` (owned from here on).
    SdlWindow(Token, WindowPtr window, SDL_Renderer* renderer);
    // Drawing in software into the window's surface.
    SdlWindow(Token, WindowPtr window);

  private:
    // The window's surface as the software renderer draws into it; none when SDL has none for it.
    SoftSurface Surface() const;

    WindowPtr window;
    // One of the two, released before its window.
    std::unique_ptr<SdlRenderer> accelerated;
    std::unique_ptr<SoftRenderer> software;
    std::vector<SDL_Rect> rects;  // the regions presented; kept to reuse its memory
};

}  // namespace engine
