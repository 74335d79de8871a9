#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/DamageTracker.h"
#include "engine/core/DrawErrorLog.h"
#include "engine/core/Renderer.h"
#include "engine/soft/AxisQuad.h"
#include "engine/soft/PixmanImage.h"
#include "engine/soft/ScaledPictures.h"
#include "engine/soft/SoftSurface.h"
#include "engine/soft/SoftTextureCache.h"
#include "engine/soft/SoftTriangles.h"

namespace engine {

// Draws the engine's draw data on the CPU through pixman, into pixels that keep what they show from one
// frame to the next: only the regions that changed are drawn, in one pass under one clip region. An
// axis-aligned quad is one image operation: copied when it is opaque and drawn pixel for pixel (from its
// picture filtered to its drawn size when scaled, ScaledPictures), tinted by its vertex colour as a solid
// mask (per channel for a tint); other triangles go to SoftTriangles.
class SoftRenderer : public Renderer {
  public:
    // Where to draw, asked before every frame: a window's surface may move or change size between frames.
    using SurfaceSource = std::function<SoftSurface()>;

    explicit SoftRenderer(SurfaceSource source);
    SoftRenderer(const SoftRenderer&) = delete;
    SoftRenderer& operator=(const SoftRenderer&) = delete;
    ~SoftRenderer() override;

    void Draw(const DrawData& data) override;
    const std::vector<PixelRect>& DrawChanges(const DrawData& data) override;
    void Invalidate() override { damage.Invalidate(); }
    const std::vector<PixelRect>& Drawn() const override { return drawn; }
    bool DrawnInPart() const override { return inPart; }
    RgbaImage ReadPixels() const override;
    int OutputWidth() const override { return source().width; }
    int OutputHeight() const override { return source().height; }
    std::string_view Name() const override { return "pixman"; }
    const SoftTextureCache& Textures() const { return textures; }

  private:
    // Takes the surface for this frame; false when there is none to draw into.
    bool Attach();
    // `data` as it will look: what the damage is found from.
    const DrawData& Settled(const DrawData& data);
    void DrawCommands(const DrawData& data);
    void DrawQuad(const AxisQuad& quad, const SoftTextureCache::Picture* picture);
    pixman_image_t* SolidImage(const DrawVertex& colour);

    SurfaceSource source;
    SoftSurface surface;
    PixmanImage target;
    SoftTextureCache textures;
    SoftTriangles triangles;
    ScaledPictures scaledPictures;
    DamageTracker damage;
    DrawData settled;           // the frame as Settled gives it; kept to reuse its memory
    std::vector<uint8_t> uses;  // Settled's: how each vertex is used
    std::vector<PixelRect> drawn;
    std::vector<pixman_box32_t> boxes;                 // `drawn` as pixman takes it; kept to reuse its memory
    pixman_region32_t region;                          // what this frame draws
    pixman_region32_t clipped;                         // of that, what one command may draw
    std::unordered_map<uint32_t, PixmanImage> solids;  // by colour; kept while the frame's colours repeat
    bool inPart = false;
    DrawErrorLog drawErrors;
};

}  // namespace engine
