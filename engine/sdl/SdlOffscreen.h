#pragma once

#include <SDL.h>

#include <memory>

#include "engine/core/RenderTarget.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine {

// Headless rendering: SDL's software renderer drawing into a surface in memory. It needs no video driver, no
// display and no SDL_Init, so it runs anywhere (CI, a server, the tests).
class SdlOffscreen : public RenderTarget {
    struct Token {
        explicit Token() = default;
    };
    struct FreeSurface {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

  public:
    // Null (and a log line) if the surface or the renderer cannot be made.
    static std::unique_ptr<SdlOffscreen> Create(int width, int height);

    SdlRenderer& Renderer() override { return *renderer; }
    int PixelWidth() const override { return surface->w; }
    int PixelHeight() const override { return surface->h; }
    void Present() override;

    // Only Create() can make one (it holds the parts that may fail).
    SdlOffscreen(Token, SurfacePtr surface, SDL_Renderer* renderer);

  private:
    SurfacePtr surface;
    std::unique_ptr<SdlRenderer> renderer;  // released before the surface it draws into
};

}  // namespace engine
