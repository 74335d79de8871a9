#include "engine/sdl/SdlRenderer.h"

#include <cstddef>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// The engine lays its vertices out exactly as SDL does, so the array is handed over without a copy.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer(renderer), textures(renderer) {}

void SdlRenderer::Draw(const DrawData& data) {
    SDL_Renderer* r = renderer.get();
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(data.vertices.data());
    const int vertexCount = static_cast<int>(data.vertices.size());
    const int indexTotal = static_cast<int>(data.indices.size());
    for (const DrawCommand& command : data.commands) {
        if (command.indexCount <= 0) {
            continue;
        }
        if (command.firstIndex < 0 || command.indexCount > indexTotal - command.firstIndex) {
            ReportOnce("a draw command points past the index list");
            continue;
        }
        if (!ApplyClip(command.clip)) {
            continue;  // clipped away entirely
        }
        SDL_Texture* texture = command.texture ? textures.Get(*command.texture) : nullptr;
        if (command.texture && !texture) {
            continue;
        }
        if (SDL_RenderGeometry(r, texture, vertices, vertexCount, data.indices.data() + command.firstIndex,
                               command.indexCount) != 0) {
            ReportOnce(SDL_GetError());
        }
    }
    SDL_RenderSetClipRect(r, nullptr);
    textures.EndFrame();
}

bool SdlRenderer::ApplyClip(const ClipRect& clip) {
    if (!clip.enabled) {
        SDL_RenderSetClipRect(renderer.get(), nullptr);
        return true;
    }
    if (clip.width <= 0 || clip.height <= 0) {
        return false;
    }
    SDL_Rect rect{clip.x, clip.y, clip.width, clip.height};
    SDL_RenderSetClipRect(renderer.get(), &rect);
    return true;
}

void SdlRenderer::ReportOnce(const char* what) {
    // Every frame would repeat it sixty times a second; once is enough to find it.
    if (!reported) {
        reported = true;
        Log::Error(std::string("[Renderer] Cannot draw: ") + what);
    }
}

RgbaImage SdlRenderer::ReadPixels() const {
    RgbaImage image;
    image.width = OutputWidth();
    image.height = OutputHeight();
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             image.width * 4) != 0) {
        Log::Error(std::string("[Renderer] Cannot read pixels: ") + SDL_GetError());
        return {};
    }
    return image;
}

int SdlRenderer::OutputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer.get(), &w, &h);
    return w;
}

int SdlRenderer::OutputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer.get(), &w, &h);
    return h;
}

}  // namespace engine
