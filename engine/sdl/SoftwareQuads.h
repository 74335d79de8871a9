#pragma once

#include <vector>

#include "engine/core/DrawData.h"
#include "engine/core/PixelRect.h"

namespace engine {

// Rewrites a run of triangles for SDL's software renderer, which draws an axis-aligned quad of one colour as
// a (scaled) copy of a rectangle of its texture, but only when the quad's two triangles share the edge from
// its top left to its bottom right corner; any other triangle it fills pixel by pixel, at several times the
// cost. Quads also come cut to the target: a quad reaching past the surface is scaled whole into a
// temporary surface before SDL clips it.
class SoftwareQuads {
  public:
    // Writes the run `indices` (into `vertices`) as a vertex list and indices into it: each axis-aligned
    // quad of one colour split along its top-left to bottom-right edge and cut to `area` (texture
    // coordinates moved with its edges; dropped when wholly outside), other triangles as they are. False,
    // with nothing written, when the run holds no such quad.
    bool Rewrite(const DrawVertex* vertices, const int* indices, int indexCount, const PixelRect& area);

    const std::vector<DrawVertex>& Vertices() const { return outVertices; }
    const std::vector<int>& Indices() const { return outIndices; }

  private:
    struct Quad {
        int corners[4];  // the distinct vertices of the two triangles
        float left, top, right, bottom;
    };
    static bool AsQuad(const DrawVertex* vertices, const int* six, Quad& quad);
    void AddQuad(const DrawVertex* vertices, const Quad& quad, const PixelRect& area);
    void AddAsIs(const DrawVertex* vertices, const int* triangle, int count);

    std::vector<DrawVertex> outVertices;
    std::vector<int> outIndices;
};

}  // namespace engine
