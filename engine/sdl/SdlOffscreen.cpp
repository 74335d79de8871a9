/*
 * Builds a surface in memory and a software renderer drawing into it, failing with null before any
 * object exists.
 */
#include "engine/sdl/SdlOffscreen.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SdlOffscreen> SdlOffscreen::Create(int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        Log::Error(std::string("[Renderer] Cannot create an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    if (!renderer) {
        Log::Error(std::string("[Renderer] Cannot create the software renderer: ") + SDL_GetError());
        // Returning here frees the surface through its SurfacePtr.
        return nullptr;
    }
    return std::make_unique<SdlOffscreen>(Token{}, std::move(surface), renderer);
}

// Passing true lets SdlRenderer redraw only changed regions and pick ARGB8888 textures, matching
// the surface's layout.
SdlOffscreen::SdlOffscreen(Token, SurfacePtr surface, SDL_Renderer* renderer)
    : surface(std::move(surface)), renderer(std::make_unique<SdlRenderer>(renderer, true)) {}

void SdlOffscreen::Present() {
    // Flushes drawing SDL may still hold queued into the surface.
    SDL_RenderPresent(renderer->Raw());
}

}  // namespace engine
