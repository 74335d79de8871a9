/*
 * Converts straight colours to pixman's premultiplied form and lays a tinted picture over a target
 * in two passes.
 */
#include "engine/soft/PixmanImage.h"

namespace engine {

pixman_color_t PremultipliedColour(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // pixman's channels are 16 bits: 0xffff is full.
    const auto channel = [a](uint8_t c) {
        // The 127 rounds to nearest: c = 128 with a = 255 gives 8388607 / 255 = 32896, or 0x8080.
        return static_cast<uint16_t>((uint32_t(c) * a * 0x101u + 127) / 255);
    };
    return {channel(r), channel(g), channel(b), static_cast<uint16_t>(a * 0x101u)};
}

void TintedComposite::Run(pixman_image_t* source, pixman_image_t* mask, pixman_image_t* target) const {
    pixman_image_set_component_alpha(mask, false);
    pixman_image_composite32(PIXMAN_OP_OUT_REVERSE, source, mask, target, sourceX, sourceY, maskX, maskY, x,
                             y, width, height);
    pixman_image_set_component_alpha(mask, true);
    pixman_image_composite32(PIXMAN_OP_ADD, source, mask, target, sourceX, sourceY, maskX, maskY, x, y, width,
                             height);
    // The mask leaves with component alpha off, whatever it came with.
    pixman_image_set_component_alpha(mask, false);
}

}  // namespace engine
