/*
 * Builds an a8 mask by deciding for each axis whether it is drawn one to one, choosing the texel
 * range that axis needs, checking that range for uniformity, and then copying or filling rows.
 * Every refusal returns null before the stored pixels and image are touched, so the earlier mask
 * survives it.
 */
#include "engine/soft/StretchedMask.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

bool Whole(float value) {
    return std::fabs(value - std::round(value)) < 1e-3f;
}

// The texels a filter reads for edges [from, to) stretched over `size` pixels: one more on each side.
void Footprint(float from, float to, int texels, int& first, int& end) {
    first = std::clamp(static_cast<int>(std::floor(from - 0.5f)), 0, texels - 1);
    // At least one texel remains after clamping, so the caller can read the first one. Edges 4 to
    // 8 of 16 texels give [3, 9).
    end = std::clamp(static_cast<int>(std::ceil(to + 0.5f)), first + 1, texels);
}

}  // namespace

pixman_image_t* StretchedMask::Build(const SoftTextureCache::Picture& picture, const Placement& p,
                                     const PixelRect& part) {
    if (!picture.alphaOnly || p.sRight <= p.sLeft || p.tBottom <= p.tTop || part.Empty()) {
        return nullptr;
    }
    // An axis drawn pixel for pixel reads its texels as they are; a stretched one must not change.
    const bool xExact = std::fabs(p.sRight - p.sLeft - float(p.width)) < 1e-3f && Whole(p.sLeft);
    const bool yExact = std::fabs(p.tBottom - p.tTop - float(p.height)) < 1e-3f && Whole(p.tTop);
    if (xExact && yExact) {
        return nullptr;
    }
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (xExact) {
        x0 = static_cast<int>(std::lround(p.sLeft)) + part.x;
        x1 = x0 + part.width;
    } else {
        Footprint(p.sLeft, p.sRight, picture.width, x0, x1);
    }
    if (yExact) {
        y0 = static_cast<int>(std::lround(p.tTop)) + part.y;
        y1 = y0 + part.height;
    } else {
        Footprint(p.tTop, p.tBottom, picture.height, y0, y1);
    }
    // Only an exact axis can fail here, since Footprint clamps its range; this must precede the
    // reads below.
    if (x0 < 0 || y0 < 0 || x1 > picture.width || y1 > picture.height) {
        return nullptr;
    }
    const auto* texels = reinterpret_cast<const uint8_t*>(pixman_image_get_data(picture.image));
    const int texelStride = pixman_image_get_stride(picture.image);
    const auto row = [&](int y) { return texels + static_cast<ptrdiff_t>(y) * texelStride; };
    // The stretched axes must be uniform: every column alike (stretched across) and every row alike
    // (stretched down).
    for (int y = y0; y < y1; ++y) {
        const uint8_t* r = row(y);
        // Each row is compared with its own first texel, so rows may still differ when y is exact.
        if (!xExact && std::any_of(r + x0 + 1, r + x1, [first = r[x0]](uint8_t a) { return a != first; })) {
            return nullptr;
        }
        if (!yExact && y > y0 && std::memcmp(r + x0, row(y0) + x0, static_cast<size_t>(x1 - x0)) != 0) {
            return nullptr;
        }
    }
    // Pixman needs rows in whole 32-bit words: a width of 5 gives a stride of 8 bytes, two words.
    const int stride = (part.width + 3) / 4 * 4;
    pixels.resize(static_cast<size_t>(stride / 4) * static_cast<size_t>(part.height));
    auto* out = reinterpret_cast<uint8_t*>(pixels.data());
    for (int y = 0; y < part.height; ++y) {
        uint8_t* to = out + static_cast<ptrdiff_t>(y) * stride;
        // A stretched y axis repeats row y0, which stands for all the rows checked above.
        const uint8_t* from = row(yExact ? y0 + y : y0);
        if (xExact) {
            std::memcpy(to, from + x0, static_cast<size_t>(part.width));
        } else {
            std::memset(to, from[x0], static_cast<size_t>(part.width));
        }
    }
    // Pixman uses this buffer in place, so `pixels` must not be resized while the image is being
    // drawn.
    image.reset(pixman_image_create_bits(PIXMAN_a8, part.width, part.height, pixels.data(), stride));
    return image.get();
}

}  // namespace engine
