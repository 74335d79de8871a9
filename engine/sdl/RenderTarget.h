#pragma once

#include "engine/sdl/SdlRenderer.h"

namespace engine {

// Where frames go: a window on screen or a surface in memory. Sizes are in pixels.
class RenderTarget {
  public:
    virtual ~RenderTarget() = default;
    virtual SdlRenderer& Renderer() = 0;
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;
    // Shows what the renderer just drew (SdlRenderer::Drawn); nothing when it drew nothing.
    virtual void Present() = 0;
};

}  // namespace engine
