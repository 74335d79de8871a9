/*
 * Sets up a WebGL 2 context and its renderer on a canvas, sizes the drawing buffer and converts
 * points between page and screen. FollowLayout stores the sizes that the renderer's callback and
 * both conversions read, so conversions match the layout it last saw.
 */
#include "engine/web/WebCanvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<WebCanvas> WebCanvas::Create(const char* selector) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    // Kept so that a frame in which nothing changed (and nothing is drawn) still shows the last picture
    // when the page is composited again, and so that a screenshot of the page sees it.
    attributes.preserveDrawingBuffer = true;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector, &attributes);
    if (context <= 0) {
        Log::Error("[Web] This browser cannot draw the game: no WebGL 2 context (" +
                   std::to_string(int(context)) + ")");
        return nullptr;
    }
    auto canvas = std::make_unique<WebCanvas>(selector, context);
    if (!canvas->renderer) {
        return nullptr;
    }
    return canvas;
}

WebCanvas::WebCanvas(const char* selector, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context)
    : selector(selector), context(context) {
    // The context is made current and the size measured before the renderer is created, as it
    // draws through the one and asks for the other.
    emscripten_webgl_make_context_current(context);
    FollowLayout();
    renderer = GlRenderer::Create([this] { return GlRenderer::Size{width, height}; });
}

WebCanvas::~WebCanvas() {
    // The renderer goes first, while its context still exists.
    renderer.reset();
    emscripten_webgl_destroy_context(context);
}

bool WebCanvas::FollowLayout() {
    double w = 0, h = 0;
    emscripten_get_element_css_size(selector, &w, &h);
    ratio = emscripten_get_device_pixel_ratio();
    cssWidth = w;
    cssHeight = h;
    // An 800 by 600 layout at ratio 1.5 gives 1200 by 900; a canvas laid out at zero still gets
    // one pixel.
    const int pixelWidth = std::max(1, int(std::lround(w * ratio)));
    const int pixelHeight = std::max(1, int(std::lround(h * ratio)));
    // Setting a canvas's size clears its picture, even to the same size.
    if (pixelWidth == width && pixelHeight == height) {
        return false;
    }
    width = pixelWidth;
    height = pixelHeight;
    emscripten_set_canvas_element_size(selector, width, height);
    return true;
}

Vector2 WebCanvas::ToScreen(double cssX, double cssY) const {
    // Scaling by the rounded buffer size maps the far edge exactly to width. At 1200 by 900 over
    // 800 by 600, (100, 50) becomes (150, 900 - 75 = 825).
    const double sx = cssWidth > 0 ? double(width) / cssWidth : ratio;
    const double sy = cssHeight > 0 ? double(height) / cssHeight : ratio;
    return {float(cssX * sx), float(double(height) - cssY * sy)};
}

Vector2 WebCanvas::ToPage(Vector2 screen) const {
    // The same scales undo ToScreen: (150, 825) goes back to (100, 50).
    const double sx = cssWidth > 0 ? double(width) / cssWidth : ratio;
    const double sy = cssHeight > 0 ? double(height) / cssHeight : ratio;
    return {float(double(screen.x) / sx), float((double(height) - double(screen.y)) / sy)};
}

}  // namespace engine
