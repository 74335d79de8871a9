#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/PixelRect.h"

namespace engine {

class Texture;

// Laid out like SDL_Vertex so a backend can hand the array over as it is: position in window pixels (origin
// top left, y down), colour already multiplied by the graphic's colour and its canvas-group alpha, texture
// coordinates.
struct DrawVertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

struct ClipRect {
    bool enabled = false;
    int x = 0, y = 0, width = 0, height = 0;  // window pixels, origin top left
    bool operator==(const ClipRect&) const = default;
    // What of `area` the clip lets through.
    PixelRect Limit(const PixelRect& area) const {
        return enabled ? PixelRect::Intersection(area, {x, y, width, height}) : area;
    }
};

// One batch: triangles indices[firstIndex, firstIndex + indexCount) drawn with one texture (null =
// untextured) and one clip rectangle.
struct DrawCommand {
    const Texture* texture = nullptr;
    ClipRect clip;
    int firstIndex = 0;
    int indexCount = 0;
};

// What a frame hands to the backend, in drawing order. Reused frame to frame so steady frames allocate
// nothing.
struct DrawData {
    int displayWidth = 0;
    int displayHeight = 0;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<DrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

}  // namespace engine
