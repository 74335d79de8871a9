#include "engine/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// The engine lays its vertices out exactly as SDL does, so the array is handed over without a copy.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool software)
    : renderer(renderer),
      // SDL's software blitters are quickest between pictures of the layout its surfaces use.
      textures(renderer, software ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32),
      scaled(renderer),
      software(software) {
    SDL_RendererInfo info{};
    name = std::string("sdl-") +
           (SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "unknown");
}

void SdlRenderer::Draw(const DrawData& data) {
    damage.Invalidate();
    DrawChanges(data);
}

const std::vector<PixelRect>& SdlRenderer::DrawChanges(const DrawData& data) {
    const PixelRect output{0, 0, OutputWidth(), OutputHeight()};
    // A frame made for another size than the target's cannot be compared pixel for pixel.
    const bool fits = output == PixelRect{0, 0, data.displayWidth, data.displayHeight};
    if (!fits) {
        damage.Invalidate();
    }
    drawn = damage.Update(data);
    if (!drawn.empty() && (!software || !fits || damage.WholeDisplay())) {
        // A target that loses what it showed once presented is redrawn whole on any change.
        drawn.assign(1, output);
    } else if (!drawn.empty()) {
        WidenRegions(data);
    }
    inPart = !drawn.empty() && drawn.front() != output;
    SDL_Renderer* r = renderer.get();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    for (const PixelRect& region : drawn) {
        // Clearing ignores the clip rectangle; filling does not.
        SDL_Rect rect{region.x, region.y, region.width, region.height};
        SDL_RenderSetClipRect(r, &rect);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(r, &rect);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        DrawRegion(data, region);
    }
    SDL_RenderSetClipRect(r, nullptr);
    // Textures of commands left as they were are still on screen: they stay uploaded.
    for (const DrawCommand& command : data.commands) {
        if (command.texture) {
            textures.Get(*command.texture);
        }
    }
    textures.EndFrame();
    scaled.EndFrame();
    return drawn;
}

void SdlRenderer::WidenRegions(const DrawData& data) {
    // Where the pictures SDL would cut inexactly lie, found once for all the passes below.
    const PixelRect display{0, 0, data.displayWidth, data.displayHeight};
    const int vertexCount = static_cast<int>(data.vertices.size());
    inexact.clear();
    for (const DrawCommand& command : data.commands) {
        if (!command.texture || command.firstIndex < 0 || command.indexCount < 6 ||
            command.indexCount > static_cast<int>(data.indices.size()) - command.firstIndex) {
            continue;
        }
        const int* indices = data.indices.data() + command.firstIndex;
        if (std::any_of(indices, indices + command.indexCount,
                        [vertexCount](int i) { return i < 0 || i >= vertexCount; }) ||
            !quads.Rewrite(data.vertices.data(), indices, command.indexCount)) {
            continue;
        }
        for (const SoftwareQuads::Rectangle& quad : quads.Rectangles()) {
            if (CutInexactly(*command.texture, quad)) {
                // Its edges are on whole pixels already.
                const PixelRect bounds{static_cast<int>(quad.left), static_cast<int>(quad.top),
                                       static_cast<int>(quad.right - quad.left),
                                       static_cast<int>(quad.bottom - quad.top)};
                inexact.push_back(command.clip.Limit(PixelRect::Intersection(bounds, display)));
            }
        }
    }
    // Widening one region may make it cross another picture; a few passes settle it.
    constexpr int MostPasses = 8;
    for (int pass = 0; pass < MostPasses; ++pass) {
        bool widened = false;
        for (const PixelRect& bounds : inexact) {
            for (PixelRect& region : drawn) {
                if (!PixelRect::Intersection(region, bounds).Empty() && !region.Contains(bounds)) {
                    region = PixelRect::Union(region, bounds);
                    widened = true;
                }
            }
        }
        if (!widened) {
            return;
        }
    }
}

bool SdlRenderer::CutInexactly(const Texture& texture, const SoftwareQuads::Rectangle& quad) {
    const int width = static_cast<int>(quad.right - quad.left),
              height = static_cast<int>(quad.bottom - quad.top);
    if (width * height >= ScaledCopyArea) {
        return false;  // drawn from a copy at its drawn size
    }
    const long texelsWide = std::lround(std::fabs(quad.uRight - quad.uLeft) * float(texture.Width()));
    const long texelsHigh = std::lround(std::fabs(quad.vBottom - quad.vTop) * float(texture.Height()));
    return texelsWide != width || texelsHigh != height;
}

void SdlRenderer::DrawRegion(const DrawData& data, const PixelRect& region) {
    const int indexTotal = static_cast<int>(data.indices.size());
    const auto& commands = data.commands;
    for (size_t c = 0; c < commands.size();) {
        const DrawCommand& command = commands[c];
        // Neighbours with the same texture and clip whose indices follow on are one call.
        int indexCount = command.indexCount;
        size_t next = c + 1;
        while (next < commands.size() && commands[next].texture == command.texture &&
               commands[next].clip == command.clip &&
               commands[next].firstIndex == command.firstIndex + indexCount &&
               commands[next].indexCount >= 0) {
            indexCount += commands[next].indexCount;
            ++next;
        }
        c = next;
        if (indexCount <= 0) {
            continue;
        }
        if (command.firstIndex < 0 || indexCount > indexTotal - command.firstIndex) {
            ReportOnce("a draw command points past the index list");
            continue;
        }
        if (!ApplyClip(command.clip, region)) {
            continue;  // clipped away entirely
        }
        SDL_Texture* texture = command.texture ? textures.Get(*command.texture) : nullptr;
        if (command.texture && !texture) {
            continue;
        }
        DrawRange(data, command.texture, texture, command.firstIndex, indexCount);
    }
}

void SdlRenderer::DrawRange(const DrawData& data, const Texture* source, SDL_Texture* texture, int firstIndex,
                            int indexCount) {
    // SDL checks every vertex it is handed on every call, so each call gets only the vertices its indices
    // use: handing over the whole frame's array would make drawing cost commands times vertices.
    const int* indices = data.indices.data() + firstIndex;
    const auto [lowest, highest] = std::minmax_element(indices, indices + indexCount);
    const int first = *lowest;
    if (first < 0 || *highest >= static_cast<int>(data.vertices.size())) {
        ReportOnce("a draw command points past the vertex list");
        return;
    }
    const auto* vertices = data.vertices.data() + first;
    const int vertexCount = *highest - first + 1;
    if (std::none_of(vertices, vertices + vertexCount, [](const DrawVertex& v) { return v.a != 0; })) {
        return;  // wholly transparent: nothing to draw
    }
    // Blending an opaque picture gives what copying it gives, and the software renderer copies a scaled
    // picture straight into the target, where blending goes through a scaled copy first.
    const bool copy =
        source && textures.Opaque(*source) &&
        std::all_of(vertices, vertices + vertexCount, [](const DrawVertex& v) { return v.a == 255; });
    if (copy) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    }
    rebased.resize(static_cast<size_t>(indexCount));
    for (int i = 0; i < indexCount; ++i) {
        rebased[static_cast<size_t>(i)] = indices[i] - first;
    }
    int textureWidth = 0, textureHeight = 0;
    if (texture) {
        SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    }
    if (software && quads.Rewrite(vertices, rebased.data(), indexCount, textureWidth, textureHeight)) {
        DrawQuads(source, texture, copy);
    } else {
        Submit(texture, vertices, vertexCount, rebased.data(), indexCount);
    }
    if (copy) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
}

void SdlRenderer::DrawQuads(const Texture* source, SDL_Texture* texture, bool copy) {
    const auto& vertices = quads.Vertices();
    const auto& indices = quads.Indices();
    int done = 0;
    auto submitUpTo = [&](int end) {
        if (end > done) {
            Submit(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data() + done,
                   end - done);
        }
    };
    for (const SoftwareQuads::Rectangle& quad : quads.Rectangles()) {
        const ScaledCopies::Picture scaledPicture =
            texture ? ScaledPicture(*source, texture, quad) : ScaledCopies::Picture{};
        SDL_Texture* picture = scaledPicture.texture;
        if (!picture) {
            continue;  // drawn with its neighbours
        }
        submitUpTo(quad.firstIndex);
        done = quad.firstIndex + 6;
        const bool opaque = copy || (scaledPicture.opaque && quad.colour.a == 255);
        SDL_SetTextureBlendMode(picture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(picture, quad.colour.r, quad.colour.g, quad.colour.b);
        SDL_SetTextureAlphaMod(picture, quad.colour.a);
        int width = 0, height = 0;
        SDL_QueryTexture(picture, nullptr, nullptr, &width, &height);
        const SDL_Rect to{static_cast<int>(quad.left), static_cast<int>(quad.top), width, height};
        if (SDL_RenderCopy(renderer.get(), picture, nullptr, &to) != 0) {
            ReportOnce(SDL_GetError());
        }
    }
    submitUpTo(static_cast<int>(indices.size()));
}

ScaledCopies::Picture SdlRenderer::ScaledPicture(const Texture& source, SDL_Texture* texture,
                                                 const SoftwareQuads::Rectangle& quad) {
    const int width = static_cast<int>(quad.right - quad.left),
              height = static_cast<int>(quad.bottom - quad.top);
    if (width * height < ScaledCopyArea || quad.uRight <= quad.uLeft || quad.vBottom <= quad.vTop) {
        return {};
    }
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const int x0 = static_cast<int>(std::lround(quad.uLeft * float(textureWidth)));
    const int y0 = static_cast<int>(std::lround(quad.vTop * float(textureHeight)));
    const int x1 = static_cast<int>(std::lround(quad.uRight * float(textureWidth)));
    const int y1 = static_cast<int>(std::lround(quad.vBottom * float(textureHeight)));
    const SDL_Rect from{x0, y0, x1 - x0, y1 - y0};
    if (from.w <= 0 || from.h <= 0 || (from.w == width && from.h == height)) {
        return {};  // drawn pixel for pixel already
    }
    return scaled.Get(texture, source.Id(), source.Version(), from, width, height);
}

void SdlRenderer::Submit(SDL_Texture* texture, const DrawVertex* vertices, int vertexCount,
                         const int* indices, int indexCount) {
    if (SDL_RenderGeometry(renderer.get(), texture, reinterpret_cast<const SDL_Vertex*>(vertices),
                           vertexCount, indices, indexCount) != 0) {
        ReportOnce(SDL_GetError());
    }
}

bool SdlRenderer::ApplyClip(const ClipRect& clip, const PixelRect& region) {
    const PixelRect area = clip.Limit(region);
    if (area.Empty()) {
        return false;
    }
    SDL_Rect rect{area.x, area.y, area.width, area.height};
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
