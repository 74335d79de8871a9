#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// A rectangle of whole window pixels, origin top left, y down. Empty when either side is 0 or less.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    constexpr int64_t Area() const { return Empty() ? 0 : int64_t(width) * height; }
    constexpr int Right() const { return x + width; }
    constexpr int Bottom() const { return y + height; }
    constexpr bool Contains(const PixelRect& o) const {
        return o.x >= x && o.y >= y && o.Right() <= Right() && o.Bottom() <= Bottom();
    }
    static constexpr PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
        const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
        const int right = std::min(a.Right(), b.Right()), bottom = std::min(a.Bottom(), b.Bottom());
        if (right <= left || bottom <= top) {
            return {};
        }
        return {left, top, right - left, bottom - top};
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    static constexpr PixelRect Union(const PixelRect& a, const PixelRect& b) {
        if (a.Empty()) {
            return b;
        }
        if (b.Empty()) {
            return a;
        }
        const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
        return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
    }
    constexpr bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
