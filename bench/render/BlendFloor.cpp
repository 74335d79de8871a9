/*
 * Tints, fades and blends each pixel in branch-free integer arithmetic; source and target must not
 * overlap, as `__restrict` promises the compiler.
 */
#include "BlendFloor.h"

namespace bench {

void BlendLayerFloor(const uint32_t* __restrict source, uint32_t* __restrict target, size_t count, uint8_t r,
                     uint8_t g, uint8_t b, uint8_t a) {
    // x / 255 as (x + 128 + ((x + 128) >> 8)) >> 8, exact for 16-bit products, as pixman does it.
    const auto div255 = [](uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; };
    // Rounded down, so a tint channel never exceeds the alpha: 250 at alpha 220 gives 215. With
    // premultiplied source pixels, sr is then at most sa, and dr stays within 255 without
    // clamping.
    const uint32_t tr = uint32_t(r) * a / 255, tg = uint32_t(g) * a / 255, tb = uint32_t(b) * a / 255;
    for (size_t i = 0; i < count; ++i) {
        const uint32_t s = source[i], d = target[i];
        const uint32_t sa = div255((s >> 24) * a);
        const uint32_t sr = div255(((s >> 16) & 0xff) * tr);
        const uint32_t sg = div255(((s >> 8) & 0xff) * tg);
        const uint32_t sb = div255((s & 0xff) * tb);
        const uint32_t keep = 255 - sa;
        const uint32_t dr = sr + div255(((d >> 16) & 0xff) * keep);
        const uint32_t dg = sg + div255(((d >> 8) & 0xff) * keep);
        const uint32_t db = sb + div255((d & 0xff) * keep);
        target[i] = 0xff000000u | dr << 16 | dg << 8 | db;
    }
}

}  // namespace bench
