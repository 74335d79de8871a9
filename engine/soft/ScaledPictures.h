#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/soft/PixmanImage.h"
#include "engine/soft/SoftTextureCache.h"

namespace engine {

// Pictures drawn scaled (glows, discs, sliced panels, a background stretched over the screen), filtered
// once to the size they are drawn at and kept while they are drawn: pixman filters an alpha picture pixel
// by pixel in plain C on every draw, and even its quickest filtering of colours costs several plain copies,
// while the colour through an unscaled alpha, or an unscaled copy, is its quickest operation. A picture
// that moves keeps its copy; one that changes size each frame (a particle growing) gets a new one each
// frame, which costs about what filtering it in place would.
class ScaledPictures {
  public:
    // Where a picture's texels [sLeft, sRight) x [tTop, tBottom) land: a quad of width x height pixels.
    // Reversed edges mirror it.
    struct Placement {
        float sLeft, sRight, tTop, tBottom;
        int width, height;
        auto operator<=>(const Placement&) const = default;
    };

    // `picture` (a8 or a8r8g8b8) filtered to its placement, in its own format; null when it cannot be made.
    pixman_image_t* Get(const SoftTextureCache::Picture& picture, const Placement& placement);
    // Copies not drawn for a while are released, the oldest first when they hold too much.
    void EndFrame();

  private:
    struct Copy {
        std::vector<uint32_t> pixels;
        PixmanImage image;
        uint64_t lastUsed = 0;
    };
    using Key = std::tuple<uint32_t, uint32_t, int, Placement>;  // texture id, version, channels, placement

    static void Filter(const SoftTextureCache::Picture& picture, const Placement& p, int channels,
                       uint8_t* out, int stride);

    static constexpr uint64_t KeepUnusedFrames = 120;
    static constexpr size_t MostBytes = size_t(64) << 20;

    std::map<Key, Copy> copies;
    size_t bytes = 0;
    uint64_t frame = 0;
};

}  // namespace engine
