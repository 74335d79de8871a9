#include "engine/core/Texture.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint32_t> nextTextureId{1};

size_t ByteCount(int width, int height) {
    return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}
}  // namespace

Texture::Texture(int width, int height, std::string name)
    : width(width),
      height(height),
      id(nextTextureId++),
      name(std::move(name)),
      pixels(ByteCount(width, height), 0) {}

Texture::Texture(int width, int height, std::string name, Painter painter)
    : width(width), height(height), id(nextTextureId++), name(std::move(name)), painter(std::move(painter)) {}

const std::vector<uint8_t>& Texture::Pixels() const {
    if (painter && pixels.empty()) {
        pixels.assign(ByteCount(width, height), 0);
        painter(pixels);
    }
    return pixels;
}

std::vector<uint8_t>& Texture::MutablePixels() {
    Pixels();
    painter = nullptr;
    return pixels;
}

void Texture::ReleasePixels() const {
    if (painter) {
        std::vector<uint8_t>().swap(pixels);
    }
}

void Texture::Resize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    painter = nullptr;
    pixels.assign(ByteCount(width, height), 0);
    MarkChanged();
}

void Texture::SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    auto& bytes = MutablePixels();
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    bytes[i] = r;
    bytes[i + 1] = g;
    bytes[i + 2] = b;
    bytes[i + 3] = a;
}

void Texture::Fill(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    auto& bytes = MutablePixels();
    for (size_t i = 0; i < bytes.size(); i += 4) {
        bytes[i] = r;
        bytes[i + 1] = g;
        bytes[i + 2] = b;
        bytes[i + 3] = a;
    }
    MarkChanged();
}

void Texture::SetPageRegion(std::shared_ptr<const Texture> holder, int x, int y) {
    page = std::move(holder);
    pageX = x;
    pageY = y;
}

}  // namespace engine
