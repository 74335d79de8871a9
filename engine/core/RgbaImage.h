#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Pixels read back from a renderer: rows top to bottom, four bytes (R, G, B, A) per pixel.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    const uint8_t* At(int x, int y) const { return pixels.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

}  // namespace engine
