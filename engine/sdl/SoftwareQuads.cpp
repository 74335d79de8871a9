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
        (v.x == quad.left ? quad.uLeft : quad.uRight) = v.u;
        (v.y == quad.top ? quad.vTop : quad.vBottom) = v.v;
        for (const int other : quad.corners) {
            const DrawVertex& o = vertices[other];
            if ((o.x == v.x && o.u != v.u) || (o.y == v.y && o.v != v.v)) {
                return false;
            }
        }
    }
    return seen == 0b1111;
}

bool SoftwareQuads::Rewrite(const DrawVertex* vertices, const int* indices, int indexCount, int width,
                            int height) {
    textureWidth = width;
    textureHeight = height;
    bool any = false;
    for (int i = 0; i + 6 <= indexCount && !any; i += 6) {
        Quad quad;
        any = AsQuad(vertices, indices + i, quad) && !quad.Mirrored();
    }
    for (int i = 0; i + 3 <= indexCount && !any; i += 3) {
        any = Overflows(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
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
        if (AsQuad(vertices, indices + i, quad) && !quad.Mirrored()) {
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
    r.uLeft = quad.uLeft;
    r.uRight = quad.uRight;
    r.vTop = quad.vTop;
    r.vBottom = quad.vBottom;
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

void SoftwareQuads::AddAsIs(const DrawVertex* vertices, const int* triangles, int count) {
    int k = 0;
    for (; k + 3 <= count; k += 3) {
        AddTriangle(vertices[triangles[k]], vertices[triangles[k + 1]], vertices[triangles[k + 2]], 0);
    }
    for (; k < count; ++k) {
        outIndices.push_back(static_cast<int>(outVertices.size()));
        outVertices.push_back(vertices[triangles[k]]);
    }
}

bool SoftwareQuads::Overflows(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) const {
    if (textureWidth <= 0 || textureHeight <= 0) {
        return false;
    }
    const double twiceArea =
        std::fabs(double(b.x - a.x) * double(c.y - a.y) - double(b.y - a.y) * double(c.x - a.x));
    double texel = 0;
    for (const DrawVertex* v : {&a, &b, &c}) {
        texel = std::max(
            {texel, std::fabs(double(v->u)) * textureWidth, std::fabs(double(v->v)) * textureHeight});
    }
    // Half of what 32 bits hold, for the rounding on the way.
    constexpr double Limit = double(1u << 30);
    return 4 * twiceArea * texel >= Limit;
}

void SoftwareQuads::AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, int depth) {
    // Each cut quarters the area; a triangle that still overflows after this many is not a real one.
    constexpr int MostCuts = 12;
    if (depth < MostCuts && Overflows(a, b, c)) {
        // Colour and texture coordinates vary linearly across a triangle, so its midpoints carry the means.
        const auto middle = [](const DrawVertex& p, const DrawVertex& q) {
            const auto mean = [](uint8_t x, uint8_t y) {
                return static_cast<uint8_t>((int(x) + int(y) + 1) / 2);
            };
            return DrawVertex{(p.x + q.x) / 2, (p.y + q.y) / 2, mean(p.r, q.r),  mean(p.g, q.g),
                              mean(p.b, q.b),  mean(p.a, q.a),  (p.u + q.u) / 2, (p.v + q.v) / 2};
        };
        const DrawVertex ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
        AddTriangle(a, ab, ca, depth + 1);
        AddTriangle(ab, b, bc, depth + 1);
        AddTriangle(ca, bc, c, depth + 1);
        AddTriangle(ab, bc, ca, depth + 1);
        return;
    }
    for (const DrawVertex* v : {&a, &b, &c}) {
        outIndices.push_back(static_cast<int>(outVertices.size()));
        outVertices.push_back(*v);
    }
}

}  // namespace engine
