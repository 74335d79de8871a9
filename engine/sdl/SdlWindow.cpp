#include "engine/sdl/SdlWindow.h"

#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Whether `renderer` draws with OpenGL that a CPU emulates (Mesa's llvmpipe and its kin, as under Xvfb or
// in a virtual machine). Such a GL redraws and copies the whole window for every frame; SDL's own software
// renderer on the window's surface can redraw and present only what changed.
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

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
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
    SDL_Renderer* renderer = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED);
    // A renderer the player chose (SDL_RENDER_DRIVER) is kept as it is.
    if (renderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && EmulatedGl(renderer)) {
        SDL_DestroyRenderer(renderer);
        // The software renderer then draws into the window's own surface, which SDL would otherwise show
        // through an OpenGL texture of the whole window every frame.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) {
            // A video driver without window surfaces of its own (Wayland): the emulated GL still draws.
            Log::Info(std::string("[Window] No window surface for the software renderer: ") + SDL_GetError());
            renderer = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED);
        }
    }
    if (!renderer) {
        renderer = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE);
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

SdlWindow::SdlWindow(Token, WindowPtr window, std::unique_ptr<SdlGlContext> gl)
    : window(std::move(window)), gl(std::move(gl)) {}

SdlWindow::SdlWindow(Token, WindowPtr window, SDL_Renderer* renderer)
    : window(std::move(window)),
      software(IsSoftware(renderer)),
      renderer(std::make_unique<SdlRenderer>(renderer, software)) {}

void SdlWindow::Present() {
    const std::vector<PixelRect>& drawn = Renderer().Drawn();
    if (drawn.empty()) {
        return;
    }
    if (gl) {
        gl->Swap();
        return;
    }
    if (!software) {
        SDL_RenderPresent(renderer->Raw());
        return;
    }
    // The window's surface keeps its pixels, so only the regions drawn are copied to the screen.
    SDL_RenderFlush(renderer->Raw());
    rects.clear();
    for (const PixelRect& r : drawn) {
        rects.push_back(SDL_Rect{r.x, r.y, r.width, r.height});
    }
    if (SDL_UpdateWindowSurfaceRects(window.get(), rects.data(), static_cast<int>(rects.size())) != 0) {
        SDL_RenderPresent(renderer->Raw());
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
