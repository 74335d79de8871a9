#include "engine/sdl/SoftwareQuads.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {

namespace {

bool SameColour(const DrawVertex& a, const DrawVertex& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

bool SoftwareQuads::AsQuad(const DrawVertex* vertices, const int* six, Quad& quad) {
    int count = 0;
    for (int i = 0; i < 6; ++i) {
        if (std::find(quad.corners, quad.corners + count, six[i]) == quad.corners + count) {
            if (count == 4) {
                return false;
            }
            quad.corners[count++] = six[i];
        }
    }
    // Two whole triangles over four corners share an edge.
    const auto whole = [](const int* t) { return t[0] != t[1] && t[1] != t[2] && t[0] != t[2]; };
    if (count != 4 || !whole(six) || !whole(six + 3)) {
        return false;
    }
    const DrawVertex& first = vertices[quad.corners[0]];
    quad.left = quad.right = first.x;
    quad.top = quad.bottom = first.y;
    for (const int corner : quad.corners) {
        const DrawVertex& v = vertices[corner];
        quad.left = std::min(quad.left, v.x);
        quad.right = std::max(quad.right, v.x);
        quad.top = std::min(quad.top, v.y);
        quad.bottom = std::max(quad.bottom, v.y);
    }
    if (!(quad.left < quad.right && quad.top < quad.bottom)) {
        return false;
    }
    // Each corner on the rectangle's corners; one colour; u following x and v following y alone.
    int seen = 0;
    for (const int corner : quad.corners) {
        const DrawVertex& v = vertices[corner];
        if ((v.x != quad.left && v.x != quad.right) || (v.y != quad.top && v.y != quad.bottom) ||
            !SameColour(v, first)) {
            return false;
        }
        seen |= 1 << ((v.x == quad.right ? 1 : 0) | (v.y == quad.bottom ? 2 : 0));
        for (const int other : quad.corners) {
            const DrawVertex& o = vertices[other];
            if ((o.x == v.x && o.u != v.u) || (o.y == v.y && o.v != v.v)) {
                return false;
            }
        }
    }
    return seen == 0b1111;
}

bool SoftwareQuads::Rewrite(const DrawVertex* vertices, const int* indices, int indexCount) {
    bool any = false;
    for (int i = 0; i + 6 <= indexCount && !any; i += 6) {
        Quad quad;
        any = AsQuad(vertices, indices + i, quad);
    }
    if (!any) {
        return false;
    }
    outVertices.clear();
    outIndices.clear();
    rectangles.clear();
    int i = 0;
    for (; i + 6 <= indexCount; i += 6) {
        Quad quad;
        if (AsQuad(vertices, indices + i, quad)) {
            AddQuad(vertices, quad);
        } else {
            AddAsIs(vertices, indices + i, 6);
        }
    }
    AddAsIs(vertices, indices + i, indexCount - i);
    return true;
}

void SoftwareQuads::AddQuad(const DrawVertex* vertices, const Quad& quad) {
    // SDL copies to whole pixels, cutting its position and its size down each on its own, which opens a row
    // of pixels between two quads that meet at a fraction. Each edge goes to the pixel boundary nearest it
    // instead, as a triangle's pixels are those whose centres it covers: quads that meet still meet.
    const auto snap = [](float edge) { return std::ceil(edge - 0.5f); };
    Rectangle r;
    r.firstIndex = static_cast<int>(outIndices.size());
    r.left = snap(quad.left);
    r.top = snap(quad.top);
    r.right = snap(quad.right);
    r.bottom = snap(quad.bottom);
    if (!(r.left < r.right && r.top < r.bottom)) {
        return;  // covers no pixel's centre
    }
    for (const int corner : quad.corners) {
        const DrawVertex& v = vertices[corner];
        (v.x == quad.left ? r.uLeft : r.uRight) = v.u;
        (v.y == quad.top ? r.vTop : r.vBottom) = v.v;
    }
    r.colour = vertices[quad.corners[0]];
    rectangles.push_back(r);
    DrawVertex corner = r.colour;
    const int base = static_cast<int>(outVertices.size());
    // Top left, top right, bottom right, bottom left.
    for (const auto& [x, y, u, v] : {std::tuple{r.left, r.top, r.uLeft, r.vTop},
                                     {r.right, r.top, r.uRight, r.vTop},
                                     {r.right, r.bottom, r.uRight, r.vBottom},
                                     {r.left, r.bottom, r.uLeft, r.vBottom}}) {
        corner.x = x;
        corner.y = y;
        corner.u = u;
        corner.v = v;
        outVertices.push_back(corner);
    }
    for (const int k : {0, 1, 2, 2, 3, 0}) {
        outIndices.push_back(base + k);
    }
}

void SoftwareQuads::AddAsIs(const DrawVertex* vertices, const int* triangle, int count) {
    for (int k = 0; k < count; ++k) {
        outIndices.push_back(static_cast<int>(outVertices.size()));
        outVertices.push_back(vertices[triangle[k]]);
    }
}

}  // namespace engine
