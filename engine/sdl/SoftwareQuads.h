#pragma once

#include <vector>

#include "engine/core/DrawData.h"

namespace engine {

// Rewrites a run of triangles for SDL's software renderer, which draws an axis-aligned quad of one colour as
// a (scaled) copy of a rectangle of its texture, but only when the quad's two triangles share the edge from
// its top left to its bottom right corner; any other triangle it fills pixel by pixel, at several times the
// cost.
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
    // quad of one colour split along its top-left to bottom-right edge with its edges moved to the nearest
    // pixel boundaries (dropped when that leaves it empty), other triangles as they are. False, with nothing
    // written, when the run holds no such quad.
    bool Rewrite(const DrawVertex* vertices, const int* indices, int indexCount);

    const std::vector<DrawVertex>& Vertices() const { return outVertices; }
    const std::vector<int>& Indices() const { return outIndices; }
    const std::vector<Rectangle>& Rectangles() const { return rectangles; }

  private:
    struct Quad {
        int corners[4];  // the distinct vertices of the two triangles
        float left, top, right, bottom;
    };
    static bool AsQuad(const DrawVertex* vertices, const int* six, Quad& quad);
    void AddQuad(const DrawVertex* vertices, const Quad& quad);
    void AddAsIs(const DrawVertex* vertices, const int* triangle, int count);

    std::vector<DrawVertex> outVertices;
    std::vector<int> outIndices;
    std::vector<Rectangle> rectangles;
};

}  // namespace engine
