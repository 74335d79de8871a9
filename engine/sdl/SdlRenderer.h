#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DamageTracker.h"
#include "engine/core/DrawData.h"
#include "engine/core/PixelRect.h"
#include "engine/core/Renderer.h"
#include "engine/core/RgbaImage.h"
#include "engine/sdl/ScaledCopies.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/sdl/SoftwareQuads.h"

namespace engine {

// Draws the engine's draw data with SDL_RenderGeometry: one call per run of commands with the same texture
// and clip rectangle, handed only the vertices it uses, alpha-blended. Vertex colours already carry graphic
// colour times canvas-group alpha, so nothing is tinted here.
// SDL's software renderer draws into a surface that keeps its pixels from one frame to the next (in memory,
// or the window's own), so it redraws only where the picture changed; any other renderer redraws whole
// whenever anything changed.
class SdlRenderer : public Renderer {
  public:
    // Takes ownership of the renderer.
    SdlRenderer(SDL_Renderer* renderer, bool software);
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Draw(const DrawData& data) override;
    const std::vector<PixelRect>& DrawChanges(const DrawData& data) override;
    void Invalidate() override { damage.Invalidate(); }
    const std::vector<PixelRect>& Drawn() const override { return drawn; }
    bool DrawnInPart() const override { return inPart; }
    RgbaImage ReadPixels() const override;
    int OutputWidth() const override;
    int OutputHeight() const override;
    // "sdl-" and the name of SDL's renderer ("sdl-software", "sdl-opengl").
    std::string_view Name() const override { return name; }
    bool Software() const { return software; }
    const SdlTextureCache& Textures() const { return textures; }
    SDL_Renderer* Raw() const { return renderer.get(); }

  private:
    struct Destroy {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    // Pictures at least this large (in drawn pixels) that are drawn scaled are drawn from a copy at their
    // drawn size; smaller ones are cheap to scale as they are.
    static constexpr int ScaledCopyArea = 64 * 64;

    // SDL rounds where a region's edge cuts a picture it scales as it copies, so the picture's pixels there
    // would differ from a whole draw; each region of `drawn` is widened to hold such pictures whole.
    void WidenRegions(const DrawData& data);
    static bool CutInexactly(const Texture& texture, const SoftwareQuads::Rectangle& quad);
    void DrawRegion(const DrawData& data, const PixelRect& region);
    bool ApplyClip(const ClipRect& clip, const PixelRect& region);
    void DrawRange(const DrawData& data, const Texture* source, SDL_Texture* texture, int firstIndex,
                   int indexCount);
    // The quads just rewritten: large scaled ones from their scaled copies, the rest as geometry.
    void DrawQuads(const Texture* source, SDL_Texture* texture, bool copy);
    // The scaled copy `quad` is drawn from; none when it is drawn from `texture` itself.
    ScaledCopies::Picture ScaledPicture(const Texture& source, SDL_Texture* texture,
                                        const SoftwareQuads::Rectangle& quad);
    void Submit(SDL_Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                int indexCount);
    void ReportOnce(const char* what);

    std::unique_ptr<SDL_Renderer, Destroy> renderer;
    SdlTextureCache textures;  // released before the renderer
    ScaledCopies scaled;       // software only; released before the renderer
    std::vector<int> rebased;  // one call's indices, relative to its first vertex; kept to reuse its memory
    DamageTracker damage;
    std::vector<PixelRect> drawn;
    std::vector<PixelRect> inexact;  // WidenRegions' pictures; kept to reuse its memory
    bool inPart = false;
    SoftwareQuads quads;  // software only: quads as SDL draws them fastest
    bool software;
    std::string name;
    bool reported = false;
};

}  // namespace engine
