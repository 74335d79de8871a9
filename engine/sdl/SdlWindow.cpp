#include "engine/sdl/SdlWindow.h"

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::Create(const std::string& title, int width, int height) {
    WindowPtr window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                      height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        Log::Error(std::string("[Window] Cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        renderer = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Error(std::string("[Window] Cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SdlWindow>(Token{}, std::move(window), renderer);
}

SdlWindow::SdlWindow(Token, WindowPtr window, SDL_Renderer* renderer)
    : window(std::move(window)), renderer(std::make_unique<SdlRenderer>(renderer)) {}

void SdlWindow::Present() {
    SDL_RenderPresent(renderer->Raw());
}

Vector2 SdlWindow::ToScreen(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window.get(), &w, &h);
    const float sx = w > 0 ? float(PixelWidth()) / float(w) : 1.0f;
    const float sy = h > 0 ? float(PixelHeight()) / float(h) : 1.0f;
    return {x * sx, float(PixelHeight()) - y * sy};
}

}  // namespace engine
