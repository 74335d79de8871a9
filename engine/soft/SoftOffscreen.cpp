/*
 * Gives the software renderer a vector of 32-bit pixels to draw into, with rows of width * 4
 * bytes.
 */
#include "engine/soft/SoftOffscreen.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

// The renderer's callback captures this, so the object must stay where it was built. Negative
// sizes count as zero for the allocation; Create turns them down beforehand.
SoftOffscreen::SoftOffscreen(int width, int height)
    : width(width),
      height(height),
      pixels(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0))),
      renderer([this] {
          return SoftSurface{pixels.data(), this->width, this->height, this->width * 4};
      }) {}

std::unique_ptr<SoftOffscreen> SoftOffscreen::Create(int width, int height) {
    constexpr int Largest = 16384;  // pixman's coordinates are 16-bit
    if (width <= 0 || height <= 0 || width > Largest || height > Largest) {
        Log::Error("[Renderer] Cannot draw a " + std::to_string(width) + " x " + std::to_string(height) +
                   " picture");
        return nullptr;
    }
    return std::make_unique<SoftOffscreen>(width, height);
}

}  // namespace engine
