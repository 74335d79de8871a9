/*
 * Appends quads and triangle streams to an indexed mesh and flattens it back. Appended indices are
 * offset by the vertex count taken beforehand, so existing triangles stay intact.
 */
#include "engine/ui/VertexHelper.h"

namespace engine {

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
    int first = CurrentVertCount();
    for (const UIVertex& v : quad) {
        vertices.push_back(v);
    }
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    int first = CurrentVertCount();
    vertices.insert(vertices.end(), stream.begin(), stream.end());
    // Leftover vertices form no triangle: a stream of 7 gives two, and the seventh is stored
    // without an index.
    for (int i = 0; i + 2 < int(stream.size()); i += 3) {
        AddTriangle(first + i, first + i + 1, first + i + 2);
    }
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices.size());
    // Shared corners are repeated, so a quad of 4 vertices comes out as 6.
    for (int i : indices) {
        stream.push_back(vertices[size_t(i)]);
    }
}

}  // namespace engine
