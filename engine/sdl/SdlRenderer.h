#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/core/DrawData.h"
#include "engine/sdl/RgbaImage.h"
#include "engine/sdl/SdlTextureCache.h"

namespace engine {

// Draws the engine's draw data with SDL_RenderGeometry: one call per run of commands with the same texture
// and clip rectangle, handed only the vertices it uses, alpha-blended. Vertex colours already carry graphic
// colour times canvas-group alpha, so nothing is tinted here.
class SdlRenderer {
  public:
    // Takes ownership of the renderer.
    explicit SdlRenderer(SDL_Renderer* renderer);
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the target and draws every command in order.
    void Draw(const DrawData& data);
    // What is on the target now (after Draw, before the window is presented).
    RgbaImage ReadPixels() const;
    int OutputWidth() const;
    int OutputHeight() const;
    const SdlTextureCache& Textures() const { return textures; }
    SDL_Renderer* Raw() const { return renderer.get(); }

  private:
    struct Destroy {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    bool ApplyClip(const ClipRect& clip);
    void DrawRange(const DrawData& data, SDL_Texture* texture, int firstIndex, int indexCount);
    void ReportOnce(const char* what);

    std::unique_ptr<SDL_Renderer, Destroy> renderer;
    SdlTextureCache textures;  // released before the renderer
    std::vector<int> rebased;  // one call's indices, relative to its first vertex; kept to reuse its memory
    bool reported = false;
};

}  // namespace engine
