#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/PixelRect.h"
#include "engine/soft/PixmanImage.h"
#include "engine/soft/SoftTextureCache.h"

namespace engine {

// The alpha of an alpha-only picture stretched along an axis on which its texels do not change (the edges
// and the middle of a sliced panel, a bar, a glow's flat centre), written out at drawn size: it is each
// texel row or column repeated, so drawing through it takes pixman's unscaled path instead of filtering
// every pixel. What the filter would give is the same: texels that are all alike blend to themselves.
class StretchedMask {
  public:
    // Where the picture's texels [sLeft, sRight) x [tTop, tBottom) land: a quad of width x height pixels.
    struct Placement {
        float sLeft, sRight, tTop, tBottom;
        int width, height;
    };
    // An a8 mask for the part `part` (quad pixels, inside the quad) of the placed picture; null when the
    // texels change along a stretched axis, or the picture is mirrored or not stretched at all. Valid until
    // the next call.
    pixman_image_t* Build(const SoftTextureCache::Picture& picture, const Placement& placement,
                          const PixelRect& part);

  private:
    std::vector<uint32_t> pixels;
    PixmanImage image;
};

}  // namespace engine
