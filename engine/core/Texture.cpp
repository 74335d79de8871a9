#include "engine/core/Texture.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint32_t> nextTextureId{1};
}

Texture::Texture(int width, int height, std::string name)
    : width(width),
      height(height),
      id(nextTextureId++),
      name(std::move(name)),
      pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0) {}

void Texture::Resize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    MarkChanged();
}

void Texture::SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    pixels[i] = r;
    pixels[i + 1] = g;
    pixels[i + 2] = b;
    pixels[i + 3] = a;
}

void Texture::Fill(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
        pixels[i + 3] = a;
    }
    MarkChanged();
}

}  // namespace engine
