/*
 * Recognises six indices that draw one upright rectangle of a single colour, and reads off its
 * edges with the texture coordinate at each. Find reduces the six vertices to four distinct ones,
 * takes their bounds, then holds each corner against those bounds. The result is filled in along
 * the way, so it means something only when Find returns true.
 */
#include "engine/soft/AxisQuad.h"

#include <algorithm>

namespace engine {

namespace {

bool SameColour(const DrawVertex& a, const DrawVertex& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SameVertex(const DrawVertex& a, const DrawVertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && SameColour(a, b);
}

}  // namespace

bool AxisQuad::Find(const DrawVertex* vertices, const int* six, AxisQuad& quad) {
    // The corners as distinct vertices: a glyph's two triangles repeat two of them by value, not by index.
    int corners[4];
    // The distinct corner each index landed on. The whole-triangle test needs these, as equal
    // vertices may come under different indices.
    int cornerOf[6];
    int count = 0;
    for (int i = 0; i < 6; ++i) {
        const DrawVertex& v = vertices[six[i]];
        const int* same =
            std::find_if(corners, corners + count, [&](int c) { return SameVertex(vertices[c], v); });
        if (same == corners + count) {
            if (count == 4) {
                return false;
            }
            corners[count++] = six[i];
        }
        cornerOf[i] = static_cast<int>(same - corners);
    }
    // Two whole triangles over four corners share an edge.
    const auto whole = [](const int* t) { return t[0] != t[1] && t[1] != t[2] && t[0] != t[2]; };
    if (count != 4 || !whole(cornerOf) || !whole(cornerOf + 3)) {
        return false;
    }
    const DrawVertex& first = vertices[corners[0]];
    quad.left = quad.right = first.x;
    quad.top = quad.bottom = first.y;
    for (const int corner : corners) {
        const DrawVertex& v = vertices[corner];
        quad.left = std::min(quad.left, v.x);
        quad.right = std::max(quad.right, v.x);
        quad.top = std::min(quad.top, v.y);
        quad.bottom = std::max(quad.bottom, v.y);
    }
    // Negated so that a NaN in the first corner is turned down as well as an empty rectangle.
    if (!(quad.left < quad.right && quad.top < quad.bottom)) {
        return false;
    }
    // Each corner on the rectangle's corners; one colour; u following x and v following y alone.
    int seen = 0;
    for (const int corner : corners) {
        const DrawVertex& v = vertices[corner];
        if ((v.x != quad.left && v.x != quad.right) || (v.y != quad.top && v.y != quad.bottom) ||
            !SameColour(v, first)) {
            return false;
        }
        // One bit per corner: top left 1, top right 2, bottom left 4, bottom right 8; all four
        // make 15.
        seen |= 1 << ((v.x == quad.right ? 1 : 0) | (v.y == quad.bottom ? 2 : 0));
        (v.x == quad.left ? quad.uLeft : quad.uRight) = v.u;
        (v.y == quad.top ? quad.vTop : quad.vBottom) = v.v;
        for (const int other : corners) {
            const DrawVertex& o = vertices[other];
            // Compared exactly: corners sharing an x must share their u, or a texture turned on
            // its side would pass.
            if ((o.x == v.x && o.u != v.u) || (o.y == v.y && o.v != v.v)) {
                return false;
            }
        }
    }
    quad.colour = first;
    return seen == 0b1111;
}

}  // namespace engine
