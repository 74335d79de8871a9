#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/RenderTarget.h"
#include "engine/soft/SoftRenderer.h"

namespace engine {

// Headless rendering: the software renderer drawing into a picture in memory. It needs no video driver, no
// display and no SDL, so it runs anywhere (CI, a server, the tests).
class SoftOffscreen : public RenderTarget {
  public:
    SoftOffscreen(int width, int height);
    // Null (and a log line) for a size with no pixels.
    static std::unique_ptr<SoftOffscreen> Create(int width, int height);

    SoftRenderer& Renderer() override { return renderer; }
    int PixelWidth() const override { return width; }
    int PixelHeight() const override { return height; }
    // The picture is where it was drawn; nothing to show it on.
    void Present() override {}

  private:
    int width;
    int height;
    std::vector<uint32_t> pixels;
    SoftRenderer renderer;
};

}  // namespace engine
