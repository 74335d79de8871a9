#pragma once

#include <emscripten/html5.h>

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/RenderTarget.h"
#include "engine/gl/GlRenderer.h"

namespace engine {

// The page's canvas with a WebGL 2 context and the GL renderer drawing into it. Its drawing buffer follows
// the size the page lays the canvas out at, times the device pixel ratio, so a high-density screen gets
// every pixel it has. The browser shows a frame when the animation-frame callback that drew it returns.
class WebCanvas : public RenderTarget {
  public:
    // `selector` names the canvas ("#canvas"); null and a log line without WebGL 2.
    static std::unique_ptr<WebCanvas> Create(const char* selector);
    ~WebCanvas() override;
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    GlRenderer& Renderer() override { return *renderer; }
    int PixelWidth() const override { return width; }
    int PixelHeight() const override { return height; }
    void Present() override {}

    // Matches the drawing buffer to the canvas's laid-out size; true when that changed it.
    bool FollowLayout();
    // A point in CSS pixels from the canvas's top left (as the page reports pointers) in pixels with the
    // origin at the bottom left, as the engine's input expects.
    Vector2 ToScreen(double cssX, double cssY) const;
    // The other way: a screen point in CSS pixels from the canvas's top left.
    Vector2 ToPage(Vector2 screen) const;

    WebCanvas(const char* selector, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context);

  private:
    const char* selector;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context;
    std::unique_ptr<GlRenderer> renderer;
    int width = 0;
    int height = 0;
    double cssWidth = 0;
    double cssHeight = 0;
    double ratio = 1;
};

}  // namespace engine
