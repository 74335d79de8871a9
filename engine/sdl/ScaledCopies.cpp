/*
 * Caches textures that hold a source region already scaled to its drawn size. Get finds a copy by
 * id, region and size, and calls Make when there is none or its version is out of date; EndFrame
 * advances the frame counter and destroys idle copies. The cache owns the textures, so a Picture
 * is only borrowed and may be gone after a later Get or EndFrame. The renderer must outlive this
 * object, because destroying a renderer destroys its textures.
 */
#include "engine/sdl/ScaledCopies.h"

#include <algorithm>

namespace engine {

ScaledCopies::~ScaledCopies() {
    for (const Copy& copy : copies) {
        SDL_DestroyTexture(copy.picture.texture);
    }
}

ScaledCopies::Picture ScaledCopies::Get(SDL_Texture* source, uint32_t id, uint32_t version,
                                        const SDL_Rect& from, int width, int height) {
    for (Copy& copy : copies) {
        if (copy.id == id && copy.width == width && copy.height == height && copy.from.x == from.x &&
            copy.from.y == from.y && copy.from.w == from.w && copy.from.h == from.h) {
            if (copy.version != version) {
                SDL_DestroyTexture(copy.picture.texture);
                copy.picture = Make(source, from, width, height);
                copy.version = version;
            }
            copy.lastUsed = frame;
            return copy.picture;
        }
    }
    const Picture picture = Make(source, from, width, height);
    // A failed copy is not stored, so the next Get for it tries again.
    if (picture.texture) {
        copies.push_back({id, version, from, width, height, picture, frame});
    }
    return picture;
}

ScaledCopies::Picture ScaledCopies::Make(SDL_Texture* source, const SDL_Rect& from, int width, int height) {
    SDL_Texture* copy =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy) {
        return {};
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    // The source's own pixels, scaled as SDL scales them; the colour is applied when the copy is drawn.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    // These settings belong to the source texture, so they are saved here and restored below. A
    // tint left on would be baked into the copy and then applied again when the copy is drawn.
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    SDL_SetRenderTarget(renderer, copy);
    bool ok = SDL_RenderCopy(renderer, source, &from, nullptr) == 0;
    // The middle of a panel is opaque where its corners are not; copied instead of blended, it draws at
    // the speed of a copy.
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    ok = ok && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) == 0;
    bool opaque = true;
    // RGBA32 puts alpha at bytes 3, 7, 11 and so on; the scan stops at the first one below 255.
    for (size_t alpha = 3; alpha < pixels.size() && opaque; alpha += 4) {
        opaque = pixels[alpha] == 255;
    }
    // This selects the default target, not whichever was set before, so Get has to be called while
    // the default target is current.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(source, blend);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    if (!ok) {
        SDL_DestroyTexture(copy);
        return {};
    }
    return {copy, opaque};
}

void ScaledCopies::EndFrame() {
    ++frame;
    std::erase_if(copies, [this](const Copy& copy) {
        // A copy last used in frame 10 survives when the counter reaches 130 and is destroyed when
        // it reaches 131.
        if (frame - copy.lastUsed <= KeepUnusedFrames) {
            return false;
        }
        SDL_DestroyTexture(copy.picture.texture);
        return true;
    });
}

}  // namespace engine
