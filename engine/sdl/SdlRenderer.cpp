/*
 * Turns one frame of draw data into SDL_RenderGeometry calls. The damage tracker first decides
 * whether anything has to be drawn; if so, the output is cleared to black and the commands are
 * walked in order, merged into runs, checked against the index list and passed to DrawRange, which
 * checks the vertices. A bad command is reported and skipped, so the rest of the frame still
 * appears. Textures come from the cache, whose frame is closed after the last draw.
 */
#include "engine/sdl/SdlRenderer.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// The engine lays its vertices out exactly as SDL does, so the array is handed over without a copy.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer(renderer), textures(renderer) {
    SDL_RendererInfo info{};
    // The name is read only if the query succeeded; otherwise the result is "sdl-unknown".
    name = std::string("sdl-") +
           (SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "unknown");
}

void SdlRenderer::Draw(const DrawData& data) {
    damage.Invalidate();
    DrawChanges(data);
}

const std::vector<PixelRect>& SdlRenderer::DrawChanges(const DrawData& data) {
    const PixelRect output{0, 0, OutputWidth(), OutputHeight()};
    // Data laid out for another display size than the current output cannot be compared with the
    // last frame, so everything counts as changed.
    if (output != PixelRect{0, 0, data.displayWidth, data.displayHeight}) {
        damage.Invalidate();
    }
    drawn = damage.Update(data);
    if (drawn.empty()) {
        return drawn;
    }
    // The tracker's regions only answer whether to draw; callers are told that the whole output
    // was drawn.
    drawn.assign(1, output);
    SDL_Renderer* r = renderer.get();
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const int indexTotal = static_cast<int>(data.indices.size());
    const auto& commands = data.commands;
    for (size_t c = 0; c < commands.size();) {
        const DrawCommand& command = commands[c];
        // Neighbours with the same texture and clip whose indices follow on are one call.
        int indexCount = command.indexCount;
        size_t next = c + 1;
        // For example, a command with first index 0 and 6 indices takes in a neighbour that starts
        // at 6 with 12, giving one call of 18. A negative count ends the run.
        while (next < commands.size() && commands[next].texture == command.texture &&
               commands[next].clip == command.clip &&
               commands[next].firstIndex == command.firstIndex + indexCount &&
               commands[next].indexCount >= 0) {
            indexCount += commands[next].indexCount;
            ++next;
        }
        // Advancing before the checks lets each `continue` below move on to the next run.
        c = next;
        if (indexCount <= 0) {
            continue;
        }
        // Subtracting from the total, once the first index is known not to be negative, avoids the
        // overflow that adding the two could cause.
        if (command.firstIndex < 0 || indexCount > indexTotal - command.firstIndex) {
            drawErrors.Report("a draw command points past the index list");
            continue;
        }
        const PixelRect area = command.clip.Limit(output);
        if (area.Empty()) {
            continue;  // clipped away entirely
        }
        SDL_Rect rect{area.x, area.y, area.width, area.height};
        SDL_RenderSetClipRect(r, &rect);
        SDL_Texture* texture = command.texture ? textures.Get(*command.texture) : nullptr;
        // A command without a texture draws in plain vertex colours; one whose texture is
        // unavailable is left out.
        if (command.texture && !texture) {
            continue;
        }
        DrawRange(data, texture, command.firstIndex, indexCount);
    }
    SDL_RenderSetClipRect(r, nullptr);
    // Textures of commands left as they were are still on screen: they stay uploaded.
    for (const DrawCommand& command : data.commands) {
        if (command.texture) {
            textures.Get(*command.texture);
        }
    }
    textures.EndFrame();
    return drawn;
}

void SdlRenderer::DrawRange(const DrawData& data, SDL_Texture* texture, int firstIndex, int indexCount) {
    // SDL checks every vertex it is handed on every call, so each call gets only the vertices its indices
    // use: handing over the whole frame's array would make drawing cost commands times vertices.
    const int* indices = data.indices.data() + firstIndex;
    // The caller has ruled out an empty range, so both iterators can be dereferenced.
    const auto [lowest, highest] = std::minmax_element(indices, indices + indexCount);
    const int first = *lowest;
    if (first < 0 || *highest >= static_cast<int>(data.vertices.size())) {
        drawErrors.Report("a draw command points past the vertex list");
        return;
    }
    rebased.resize(static_cast<size_t>(indexCount));
    for (int i = 0; i < indexCount; ++i) {
        // Indices 40, 41, 42, 42, 43, 40 become 0, 1, 2, 2, 3, 0, and SDL gets the 4 vertices from
        // 40 on.
        rebased[static_cast<size_t>(i)] = indices[i] - first;
    }
    if (SDL_RenderGeometry(renderer.get(), texture,
                           reinterpret_cast<const SDL_Vertex*>(data.vertices.data() + first),
                           *highest - first + 1, rebased.data(), indexCount) != 0) {
        drawErrors.Report(SDL_GetError());
    }
}

RgbaImage SdlRenderer::ReadPixels() const {
    RgbaImage image;
    image.width = OutputWidth();
    image.height = OutputHeight();
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
    // Rows are packed without padding, so the pitch is four bytes times the width. A failed read
    // returns an empty image.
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
