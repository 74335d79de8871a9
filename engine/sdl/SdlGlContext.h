#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/gl/GlRenderer.h"

namespace engine {

// An OpenGL ES 3 context on a window and the GL renderer that draws through it, on the thread that made it.
// Another window (or SDL's own renderer) may make its own context current meanwhile, so the renderer is
// handed out only with this context made current again.
class SdlGlContext {
    struct Token {
        explicit Token() = default;
    };

  public:
    // Asks SDL for what the next window made with SDL_WINDOW_OPENGL needs to take an ES 3 context; a
    // window made for another renderer afterwards needs SDL_GL_ResetAttributes first.
    static void PrepareWindow();
    // Null and a log line when the window cannot have an ES 3 context (at `level`: a window that can draw
    // otherwise is no error) or the context cannot run the renderer.
    static std::unique_ptr<SdlGlContext> Create(SDL_Window* window, LogLevel level);
    ~SdlGlContext();
    SdlGlContext(const SdlGlContext&) = delete;
    SdlGlContext& operator=(const SdlGlContext&) = delete;

    // The renderer, its context made current.
    GlRenderer& Renderer();
    // Whether a CPU emulates this GL (Mesa's llvmpipe and its kin, as under Xvfb or in a virtual machine).
    bool Emulated() const;
    // Whether the driver's name for its GPU (GL_RENDERER) names one that a CPU emulates.
    static bool EmulatedGpu(std::string_view gpuName);
    // Shows what the renderer drew.
    void Swap();

    SdlGlContext(Token, SDL_Window* window, SDL_GLContext context);

  private:
    SDL_Window* window;
    SDL_GLContext context;
    std::unique_ptr<GlRenderer> renderer;  // released before its context
};

}  // namespace engine
