#pragma once

#include <pixman.h>

#include <memory>

namespace engine {

struct PixmanUnref {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
// A pixman image owned by one holder.
using PixmanImage = std::unique_ptr<pixman_image_t, PixmanUnref>;

// A solid premultiplied colour as pixman takes it, from 8-bit straight (not premultiplied) channels.
pixman_color_t PremultipliedColour(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

// `source` tinted channel by channel by the premultiplied colours of `mask`, laid over `target` as its
// alpha times the mask's alpha covers it. pixman's component alpha alone would also let the target show
// through in proportion to each channel of the tint, as subpixel text wants; a tint covers all channels
// alike, so the target is first cut down by the coverage and the tinted source then added.
struct TintedComposite {
    int sourceX = 0, sourceY = 0, maskX = 0, maskY = 0, x = 0, y = 0, width = 0, height = 0;
    void Run(pixman_image_t* source, pixman_image_t* mask, pixman_image_t* target) const;
};

}  // namespace engine
