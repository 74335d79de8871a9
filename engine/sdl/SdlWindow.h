#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/RenderTarget.h"
#include "engine/core/RendererChoice.h"
#include "engine/sdl/SdlGlContext.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/soft/SoftRenderer.h"

namespace engine {

// A resizable window with its renderer: the GL renderer on an OpenGL ES 3 context when the system has a
// real GPU; otherwise the software renderer compositing straight into the window's surface, which redraws
// and presents only what changed. SDL's own renderer draws where a player names one (SDL_RENDER_DRIVER) or
// neither of the two can. Needs the SDL video subsystem to be initialised (SdlSubsystem).
class SdlWindow : public RenderTarget {
    struct Token {
        explicit Token() = default;
    };
    struct DestroyWindow {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    using WindowPtr = std::unique_ptr<SDL_Window, DestroyWindow>;

  public:
    // Size in window units (points); null and a log line when no window can be opened, or when `choice`
    // asks for GL and there is none.
    static std::unique_ptr<SdlWindow> Create(const std::string& title, int width, int height,
                                             RendererChoice choice = RendererChoice::Automatic);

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

    SdlWindow(Token, WindowPtr window, SDL_Renderer* renderer);
    SdlWindow(Token, WindowPtr window, std::unique_ptr<SdlGlContext> gl);
    // Drawing in software into the window's surface.
    SdlWindow(Token, WindowPtr window);

  private:
    // Null when GL is not there, or is emulated and `forced` is false.
    static std::unique_ptr<SdlWindow> CreateGl(const std::string& title, int width, int height, bool forced);
    // The window's surface as the software renderer draws into it; none when SDL has none for it.
    SoftSurface Surface() const;

    WindowPtr window;
    // One of the three, released before its window.
    std::unique_ptr<SdlGlContext> gl;
    std::unique_ptr<SdlRenderer> accelerated;
    std::unique_ptr<SoftRenderer> software;
    std::vector<SDL_Rect> rects;  // the regions presented; kept to reuse its memory
};

}  // namespace engine
