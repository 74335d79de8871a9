/*
 * Keeps an image's bytes, four per pixel, either zeroed at construction or produced by a painter
 * on first read. A painter together with an empty buffer means the pixels can be made again, so
 * Pixels() fills them and ReleasePixels() drops them. Every writer clears the painter, after which
 * the buffer is the only copy and stays in memory.
 */
#include "engine/core/Texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace engine {

namespace {
std::atomic<uint32_t> nextTextureId{1};

size_t ByteCount(int width, int height) {
    // Widening before multiplying keeps a large image from overflowing int.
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
    // Painting has to come first: with the painter cleared earlier, a texture not yet read would
    // hand out an empty buffer.
    painter = nullptr;
    return pixels;
}

void Texture::ReleasePixels() const {
    if (painter) {
        // Swapping with a temporary gives the memory back, where clear() would keep the capacity.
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
    // Rows are packed without padding: at width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 =
    // 92.
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    bytes[i] = r;
    bytes[i + 1] = g;
    bytes[i + 2] = b;
    bytes[i + 3] = a;
}

void Texture::Fill(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    auto& bytes = MutablePixels();
    if (!bytes.empty()) {
        // One pixel, then copies of what is filled already, doubling: a page of pixels in a few copies.
        const uint8_t pixel[4] = {r, g, b, a};
        std::memcpy(bytes.data(), pixel, 4);
        for (size_t filled = 4; filled < bytes.size();) {
            const size_t n = std::min(filled, bytes.size() - filled);
            // n never exceeds what is filled, so source and destination cannot overlap. For 20
            // bytes the copies are 4, 8, then the remaining 4.
            std::memcpy(bytes.data() + filled, bytes.data(), n);
            filled += n;
        }
    }
    MarkChanged();
}

void Texture::SetPageRegion(std::shared_ptr<const Texture> holder, int x, int y) const {
    page = std::move(holder);
    pageX = x;
    pageY = y;
}

}  // namespace engine
