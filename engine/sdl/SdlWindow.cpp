#include "engine/sdl/SdlWindow.h"

#include <cstring>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Whether `renderer` draws with OpenGL that a CPU emulates (Mesa's llvmpipe and its kin, as under Xvfb or
// in a virtual machine). Such a GL redraws and copies the whole window for every frame; the software
// renderer on the window's surface redraws and presents only what changed.
bool EmulatedGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        (std::strcmp(info.name, "opengl") != 0 && std::strcmp(info.name, "opengles2") != 0)) {
        return false;
    }
    // The renderer's context is current once it is made.
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int GlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(GlRenderer) : nullptr;
    if (!name) {
        return false;
    }
    const std::string text(reinterpret_cast<const char*>(name));
    Log::Info("[Window] OpenGL renderer: " + text);
    return SdlGlContext::EmulatedGpu(text);
}

// How pixman names the layout of a window surface's pixels; none for a layout it is not given.
std::optional<pixman_format_code_t> PixmanFormat(Uint32 format) {
    switch (format) {
        case SDL_PIXELFORMAT_RGB888:
        case SDL_PIXELFORMAT_ARGB8888:
            return PIXMAN_x8r8g8b8;
        case SDL_PIXELFORMAT_BGR888:
        case SDL_PIXELFORMAT_ABGR8888:
            return PIXMAN_x8b8g8r8;
        case SDL_PIXELFORMAT_RGB565:
            return PIXMAN_r5g6b5;
        default:
            return std::nullopt;
    }
}

// Whether the window has a surface of its own that the software renderer can draw into.
bool HasDrawableSurface(SDL_Window* window) {
    // Otherwise SDL would show the surface through an OpenGL texture of the whole window every frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) {
        Log::Info(std::string("[Window] No window surface to draw into: ") + SDL_GetError());
        return false;
    }
    if (!PixmanFormat(surface->format->format)) {
        Log::Info(std::string("[Window] A window surface of pixels laid out as ") +
                  SDL_GetPixelFormatName(surface->format->format) + " cannot be drawn into");
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const std::string& title, int width, int height,
                                             RendererChoice choice) {
    // A player who names one of SDL's renderers (SDL_RENDER_DRIVER) chose SDL's path.
    const bool sdlChosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (choice == RendererChoice::Gl || (choice == RendererChoice::Automatic && !sdlChosen)) {
        if (auto window = CreateGl(title, width, height, choice == RendererChoice::Gl)) {
            return window;
        }
        if (choice == RendererChoice::Gl) {
            return nullptr;
        }
    }
    WindowPtr window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                      height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        Log::Error(std::string("[Window] Cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    // Software asked for: the pixman renderer, whatever GPU there is.
    if (choice == RendererChoice::Software && !sdlChosen && HasDrawableSurface(window.get())) {
        Log::Info("[Window] Drawing in software with pixman");
        return std::make_unique<SdlWindow>(Token{}, std::move(window));
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED);
    // A renderer the player chose (SDL_RENDER_DRIVER) is kept as it is.
    if (!renderer || (!sdlChosen && EmulatedGl(renderer))) {
        if (renderer) {
            SDL_DestroyRenderer(renderer);
        }
        if (HasDrawableSurface(window.get())) {
            Log::Info("[Window] Drawing in software with pixman");
            return std::make_unique<SdlWindow>(Token{}, std::move(window));
        }
        // A video driver without window surfaces of its own (Wayland): the emulated GL still draws.
        renderer = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED);
    }
    if (!renderer) {
        Log::Error(std::string("[Window] Cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    Log::Info(std::string("[Window] Drawing with SDL's ") + (info.name ? info.name : "unknown") +
              " renderer");
    return std::make_unique<SdlWindow>(Token{}, std::move(window), renderer);
}

std::unique_ptr<SdlWindow> SdlWindow::CreateGl(const std::string& title, int width, int height, bool forced) {
    SdlGlContext::PrepareWindow();
    // Hidden until its context is known to be the one to draw with.
    WindowPtr window(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Without GL a window can still draw, unless GL was asked for.
    const LogLevel level = forced ? LogLevel::Error : LogLevel::Info;
    std::unique_ptr<SdlGlContext> context;
    if (!window) {
        Log::Write(level, std::string("[Window] Cannot open a window for OpenGL ES: ") + SDL_GetError());
    } else {
        context = SdlGlContext::Create(window.get(), level);
    }
    if (context && !forced && context->Emulated()) {
        Log::Info("[Window] Not drawing with " + std::string(context->Renderer().Name()) +
                  ": a CPU emulates that GPU");
        context.reset();
    }
    if (!context) {
        SDL_GL_ResetAttributes();
        return nullptr;
    }
    SDL_ShowWindow(window.get());
    Log::Info("[Window] Drawing with " + std::string(context->Renderer().Name()));
    return std::make_unique<SdlWindow>(Token{}, std::move(window), std::move(context));
}

SdlWindow::SdlWindow(Token, WindowPtr window, SDL_Renderer* renderer)
    : window(std::move(window)), accelerated(std::make_unique<SdlRenderer>(renderer)) {}

SdlWindow::SdlWindow(Token, WindowPtr window, std::unique_ptr<SdlGlContext> gl)
    : window(std::move(window)), gl(std::move(gl)) {}

SdlWindow::SdlWindow(Token, WindowPtr window)
    : window(std::move(window)), software(std::make_unique<SoftRenderer>([this] { return Surface(); })) {}

SoftSurface SdlWindow::Surface() const {
    // SDL makes the surface again after the window changed size; asking is cheap otherwise.
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    if (!surface) {
        return {};
    }
    return {surface->pixels, surface->w, surface->h, surface->pitch,
            PixmanFormat(surface->format->format).value_or(PIXMAN_x8r8g8b8)};
}

engine::Renderer& SdlWindow::Renderer() {
    if (gl) {
        return gl->Renderer();
    }
    if (software) {
        return *software;
    }
    return *accelerated;
}

int SdlWindow::PixelWidth() const {
    return gl         ? gl->Renderer().OutputWidth()
           : software ? software->OutputWidth()
                      : accelerated->OutputWidth();
}

int SdlWindow::PixelHeight() const {
    return gl         ? gl->Renderer().OutputHeight()
           : software ? software->OutputHeight()
                      : accelerated->OutputHeight();
}

void SdlWindow::Present() {
    if (gl) {
        if (!gl->Renderer().Drawn().empty()) {
            gl->Swap();
        }
        return;
    }
    if (!software) {
        if (!accelerated->Drawn().empty()) {
            SDL_RenderPresent(accelerated->Raw());
        }
        return;
    }
    // The window's surface keeps its pixels, so only the regions drawn are copied to the screen.
    const std::vector<PixelRect>& drawn = software->Drawn();
    if (drawn.empty()) {
        return;
    }
    rects.clear();
    for (const PixelRect& r : drawn) {
        rects.push_back(SDL_Rect{r.x, r.y, r.width, r.height});
    }
    if (SDL_UpdateWindowSurfaceRects(window.get(), rects.data(), static_cast<int>(rects.size())) != 0) {
        Log::Error(std::string("[Window] Cannot show the frame: ") + SDL_GetError());
    }
}

void SdlWindow::Invalidate() {
    Renderer().Invalidate();
}

Vector2 SdlWindow::ToScreen(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window.get(), &w, &h);
    const float sx = w > 0 ? float(PixelWidth()) / float(w) : 1.0f;
    const float sy = h > 0 ? float(PixelHeight()) / float(h) : 1.0f;
    return {x * sx, float(PixelHeight()) - y * sy};
}

}  // namespace engine
