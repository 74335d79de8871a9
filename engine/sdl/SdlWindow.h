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

namespace engine {

// A resizable window with its renderer: the GL renderer on an OpenGL ES 3 context when the system has a
// real GPU; otherwise SDL's software renderer on the window's surface, which redraws and presents only what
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
    // Size in window units (points); null and a log line when no window can be opened, or when `choice`
    // asks for GL and there is none.
    static std::unique_ptr<SdlWindow> Create(const std::string& title, int width, int height,
                                             RendererChoice choice = RendererChoice::Automatic);

    engine::Renderer& Renderer() override {
        return gl ? static_cast<engine::Renderer&>(gl->Renderer()) : *renderer;
    }
    int PixelWidth() const override { return gl ? gl->Renderer().OutputWidth() : renderer->OutputWidth(); }
    int PixelHeight() const override { return gl ? gl->Renderer().OutputHeight() : renderer->OutputHeight(); }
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

  private:
    // Null when GL is not there, or is emulated and `forced` is false.
    static std::unique_ptr<SdlWindow> CreateGl(const std::string& title, int width, int height, bool forced);

    WindowPtr window;
    bool software = false;
    std::unique_ptr<SdlGlContext> gl;       // released before its window
    std::unique_ptr<SdlRenderer> renderer;  // SDL's, when not GL; released before its window
    std::vector<SDL_Rect> rects;            // the regions presented; kept to reuse its memory
};

}  // namespace engine
