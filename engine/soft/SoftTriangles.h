#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/DrawData.h"
#include "engine/core/PixelRect.h"
#include "engine/soft/PixmanImage.h"
#include "engine/soft/SoftTextureCache.h"

namespace engine {

// Draws triangles that are not axis-aligned quads: shapes, the selection line, anything rotated. Neighbours
// of one colour (and, when textured, one mapping of the texture) are rasterised into one coverage mask by
// pixman, so the seams where they meet are covered once, antialiased; triangles whose corners differ in
// colour are shaded corner to corner by a small rasteriser of our own, covering the pixels whose centres
// they hold.
class SoftTriangles {
  public:
    // Draws the triangles `indices[0, indexCount)` of `vertices` onto `target` within `bounds` (the
    // target's clip region, which must lie inside it, does the exact cutting). `texture` is null for
    // untextured triangles.
    void Draw(pixman_image_t* target, const SoftTextureCache::Picture* texture, const DrawVertex* vertices,
              const int* indices, int indexCount, const PixelRect& bounds);

  private:
    // Where a triangle's screen pixels come from in its texture: texel = (a x + b y + c, d x + e y + f).
    struct Mapping {
        double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
        bool Near(const Mapping& o) const;
    };
    struct Triangle {
        const DrawVertex* corner[3];
    };
    static bool MapOf(const Triangle& t, const SoftTextureCache::Picture& texture, Mapping& mapping);
    void Flush();
    PixelRect GroupBounds() const;
    void Shade(const PixelRect& box);
    pixman_image_t* MappedTexture();

    // The group being gathered and where it goes.
    std::vector<Triangle> group;
    bool flat = true;
    Mapping mapping;
    pixman_image_t* target = nullptr;
    const SoftTextureCache::Picture* texture = nullptr;
    PixelRect bounds;

    std::vector<pixman_triangle_t> fixed;  // the group in pixman's coordinates
    std::vector<uint32_t> coverage;        // an a8 mask of the group's pixels
    std::vector<uint32_t> colours;         // premultiplied colours: the shaded group, or a tinted mask
};

}  // namespace engine
