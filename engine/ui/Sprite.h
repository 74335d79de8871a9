#pragma once

#include "engine/core/Math.h"
#include "engine/core/Texture.h"

namespace engine {

// A picture: a texture, the part of it to show (texture pixels, origin top left; empty = all of it) and, for
// nine-slice drawing, how far in from each edge (pixels) the corners reach. The natural size of the picture
// is its pixel size, in reference units.
struct Sprite {
    TexturePtr texture;
    Rect rect;
    float borderLeft = 0;
    float borderBottom = 0;
    float borderRight = 0;
    float borderTop = 0;

    bool operator==(const Sprite&) const = default;

    Rect PixelRect() const {
        if (rect.width > 0 && rect.height > 0) {
            return rect;
        }
        return texture ? Rect{0, 0, float(texture->Width()), float(texture->Height())} : Rect{};
    }
    Vector2 Size() const { return PixelRect().Size(); }
    bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }

    static Sprite Sliced(TexturePtr texture, float border) {
        Sprite s;
        s.texture = std::move(texture);
        s.borderLeft = s.borderBottom = s.borderRight = s.borderTop = border;
        return s;
    }
};

}  // namespace engine
