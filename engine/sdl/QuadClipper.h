#pragma once

#include <vector>

#include "engine/core/DrawData.h"
#include "engine/core/PixelRect.h"

namespace engine {

// Cuts the axis-aligned quads of a run of triangles down to an area, moving their texture coordinates with
// their edges. SDL's software renderer scales a quad that reaches past its surface into a temporary surface
// of the quad's whole size before it clips, which for a background larger than the window costs a
// window's worth of scaling every frame.
class QuadClipper {
  public:
    // Writes the run `indices` (into `vertices`) with its quads cut to `area`, as a vertex list and indices
    // into it; other triangles are copied as they are and quads wholly outside are dropped. False, with
    // nothing written, when no quad reaches outside `area`.
    bool Clip(const DrawVertex* vertices, const int* indices, int indexCount, const PixelRect& area);

    const std::vector<DrawVertex>& Vertices() const { return outVertices; }
    const std::vector<int>& Indices() const { return outIndices; }

  private:
    struct Quad {
        int corners[4];  // the distinct vertices of the two triangles
        float left, top, right, bottom;
    };
    static bool AsQuad(const DrawVertex* vertices, const int* six, Quad& quad);
    void AddClipped(const DrawVertex* vertices, const int* six, const Quad& quad, const PixelRect& area);
    void AddAsIs(const DrawVertex* vertices, const int* triangle, int count);

    std::vector<DrawVertex> outVertices;
    std::vector<int> outIndices;
};

}  // namespace engine
