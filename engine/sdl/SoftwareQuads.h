#pragma once

#include <vector>

#include "engine/core/DrawData.h"

namespace engine {

// Rewrites a run of triangles for SDL's software renderer, which draws an axis-aligned quad of one colour as
// a (scaled) copy of a rectangle of its texture, but only when the quad's two triangles share the edge from
// its top left to its bottom right corner; any other triangle it fills pixel by pixel, at several times the
// cost. Its triangle filler also multiplies a texel coordinate by eight times the triangle's area in 32 bits,
// so a large triangle far into a large texture (a stretched shape on the atlas page) reads memory at random;
// such triangles are split until the product fits.
class SoftwareQuads {
  public:
    // An axis-aligned quad of one colour, as written: six indices from `firstIndex`, its edges on whole
    // pixels.
    struct Rectangle {
        int firstIndex = 0;
        float left = 0, top = 0, right = 0, bottom = 0;
        float uLeft = 0, vTop = 0, uRight = 0, vBottom = 0;
        DrawVertex colour;  // its corners' colour
    };

    // Writes the run `indices` (into `vertices`) as a vertex list and indices into it: each axis-aligned
    // quad of one colour (not mirrored) split along its top-left to bottom-right edge with its edges moved to
    // the nearest pixel boundaries (dropped when that leaves it empty), other triangles as they are, or,
    // drawn from a texture of the size given, cut at their edges' midpoints until SDL can fill them. False,
    // with nothing written, when nothing needs rewriting.
    bool Rewrite(const DrawVertex* vertices, const int* indices, int indexCount, int textureWidth = 0,
                 int textureHeight = 0);

    const std::vector<DrawVertex>& Vertices() const { return outVertices; }
    const std::vector<int>& Indices() const { return outIndices; }
    const std::vector<Rectangle>& Rectangles() const { return rectangles; }

  private:
    struct Quad {
        int corners[4];  // the distinct vertices of the two triangles
        float left, top, right, bottom;
        float uLeft, vTop, uRight, vBottom;  // texture coordinates at the edges
        // SDL may not take a mirrored quad for a copy; as triangles it is cut where it must be.
        bool Mirrored() const { return uRight < uLeft || vBottom < vTop; }
    };
    // Whether `six` indices are such a quad; the edges are set when they are.
    static bool AsQuad(const DrawVertex* vertices, const int* six, Quad& quad);
    void AddQuad(const DrawVertex* vertices, const Quad& quad);
    void AddAsIs(const DrawVertex* vertices, const int* triangles, int count);
    bool Overflows(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) const;
    void AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, int depth);

    std::vector<DrawVertex> outVertices;
    std::vector<int> outIndices;
    std::vector<Rectangle> rectangles;
    int textureWidth = 0;
    int textureHeight = 0;
};

}  // namespace engine
