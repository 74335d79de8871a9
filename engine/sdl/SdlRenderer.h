#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DamageTracker.h"
#include "engine/core/DrawData.h"
#include "engine/core/DrawErrorLog.h"
#include "engine/core/PixelRect.h"
#include "engine/core/Renderer.h"
#include "engine/core/RgbaImage.h"
#include "engine/sdl/SdlTextureCache.h"

namespace engine {

// Draws the engine's draw data with an accelerated SDL renderer through SDL_RenderGeometry: one call per run
// of commands with the same texture and clip rectangle, handed only the vertices it uses, alpha-blended.
// Vertex colours already carry graphic colour times canvas-group alpha, so nothing is tinted here. What it
// presents is gone afterwards, so it redraws whole whenever anything changed.
class SdlRenderer : public Renderer {
  public:
    // Takes ownership of the renderer.
    explicit SdlRenderer(SDL_Renderer* renderer);
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Draw(const DrawData& data) override;
    const std::vector<PixelRect>& DrawChanges(const DrawData& data) override;
    void Invalidate() override { damage.Invalidate(); }
    const std::vector<PixelRect>& Drawn() const override { return drawn; }
    bool DrawnInPart() const override { return false; }
    RgbaImage ReadPixels() const override;
    int OutputWidth() const override;
    int OutputHeight() const override;
    // "sdl-" and the name of SDL's renderer ("sdl-opengl", "sdl-opengles2").
    std::string_view Name() const override { return name; }
    SDL_Renderer* Raw() const { return renderer.get(); }

  private:
    struct Destroy {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };

    void DrawRange(const DrawData& data, SDL_Texture* texture, int firstIndex, int indexCount);

    std::unique_ptr<SDL_Renderer, Destroy> renderer;
    SdlTextureCache textures;  // released before the renderer
    std::vector<int> rebased;  // one call's indices, relative to its first vertex; kept to reuse its memory
    DamageTracker damage;
    std::vector<PixelRect> drawn;
    std::string name;
    DrawErrorLog drawErrors;
};

}  // namespace engine
