#pragma once

#include <pixman.h>

namespace engine {

// Pixels the software renderer draws into, owned by someone else: a window's surface, a picture in memory.
// Rows from the top, `stride` bytes apart.
struct SoftSurface {
    void* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    pixman_format_code_t format = PIXMAN_x8r8g8b8;

    bool operator==(const SoftSurface&) const = default;
};

}  // namespace engine
