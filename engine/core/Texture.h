#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An RGBA8 pixel buffer owned by the engine. Backends upload it once per version: a glyph atlas that grows or
// a generated shape that is redrawn bumps the version.
class Texture {
  public:
    enum class Filter { Linear, Point };

    Texture(int width, int height, std::string name = {});

    int Width() const { return width; }
    int Height() const { return height; }
    uint32_t Id() const { return id; }
    uint32_t Version() const { return version; }
    const std::string& Name() const { return name; }
    Filter GetFilter() const { return filter; }
    void SetFilter(Filter f) { filter = f; }

    const std::vector<uint8_t>& Pixels() const { return pixels; }
    // Write access; call MarkChanged() afterwards so backends upload again.
    std::vector<uint8_t>& MutablePixels() { return pixels; }
    void MarkChanged() { ++version; }
    void Resize(int newWidth, int newHeight);

    void SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void Fill(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

  private:
    int width;
    int height;
    uint32_t id;
    uint32_t version = 1;
    Filter filter = Filter::Linear;
    std::string name;
    std::vector<uint8_t> pixels;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
