#pragma once

#include "engine/core/Texture.h"
#include "engine/ui/FontFace.h"

namespace icon {

// The game's desktop icon, drawn with the engine's shapes: a rounded tile in the default theme's colours
// with the wheel of the first level (W, O, N on white discs, as the home screen shows it), a swipe joining
// two of its letters and a coin. Each size is drawn at that size, so small icons stay sharp; below 32 pixels
// the discs go without letters, which would be a blur of a few pixels. The corners outside the tile are
// transparent.
class IconArt {
  public:
    static engine::TexturePtr Render(int size, const engine::FontFace& bold);
};

}  // namespace icon
