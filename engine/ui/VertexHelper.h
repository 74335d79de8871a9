#pragma once

#include <vector>

#include "engine/ui/UIVertex.h"

namespace engine {

// Builds a graphic's mesh: vertices and the triangles that index them. Clearing keeps the storage, so a mesh
// rebuilt every frame does not allocate once it has reached its size.
class VertexHelper {
  public:
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    int CurrentVertCount() const { return int(vertices.size()); }
    int CurrentIndexCount() const { return int(indices.size()); }

    void AddVert(Vector3 position, Color32 color, Vector2 uv) { vertices.push_back({position, color, uv}); }
    void AddVert(const UIVertex& v) { vertices.push_back(v); }
    void AddTriangle(int i0, int i1, int i2) {
        indices.push_back(i0);
        indices.push_back(i1);
        indices.push_back(i2);
    }
    // Four corners in order; two triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const UIVertex (&quad)[4]);
    // Every three vertices form one triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    // The mesh as a triangle stream: three vertices per triangle, in index order.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    const UIVertex& Vertex(int index) const { return vertices[size_t(index)]; }
    void SetVertex(int index, const UIVertex& v) { vertices[size_t(index)] = v; }
    const std::vector<UIVertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }

  private:
    std::vector<UIVertex> vertices;
    std::vector<int> indices;
};

}  // namespace engine
