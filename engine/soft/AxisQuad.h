#pragma once

#include "engine/core/DrawData.h"

namespace engine {

// Two triangles that make an axis-aligned rectangle of one colour whose texture coordinates follow x and y
// alone (mirrored or not): most of what the UI draws. Such a quad is one image operation; anything else is
// drawn as triangles.
struct AxisQuad {
    float left = 0, top = 0, right = 0, bottom = 0;
    float uLeft = 0, vTop = 0, uRight = 0, vBottom = 0;  // texture coordinates at the edges
    DrawVertex colour;                                   // its corners' colour

    // Whether the six indices `six` into `vertices` are such a quad; `quad` is set when they are.
    static bool Find(const DrawVertex* vertices, const int* six, AxisQuad& quad);
};

}  // namespace engine
