#pragma once

#include "engine/core/Renderer.h"

namespace engine {

// Where frames go: a window on screen or a picture in memory. Sizes are in pixels.
class RenderTarget {
  public:
    virtual ~RenderTarget() = default;
    virtual engine::Renderer& Renderer() = 0;
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;
    // Shows what the renderer just drew (Renderer::Drawn); nothing when it drew nothing.
    virtual void Present() = 0;
};

}  // namespace engine
