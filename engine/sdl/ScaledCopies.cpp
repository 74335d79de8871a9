#include "engine/sdl/ScaledCopies.h"

#include <algorithm>

namespace engine {

ScaledCopies::~ScaledCopies() {
    for (const Copy& copy : copies) {
        SDL_DestroyTexture(copy.texture);
    }
}

SDL_Texture* ScaledCopies::Get(SDL_Texture* source, uint32_t id, uint32_t version, const SDL_Rect& from,
                               int width, int height) {
    for (Copy& copy : copies) {
        if (copy.id == id && copy.width == width && copy.height == height && copy.from.x == from.x &&
            copy.from.y == from.y && copy.from.w == from.w && copy.from.h == from.h) {
            if (copy.version != version) {
                SDL_DestroyTexture(copy.texture);
                copy.texture = Make(source, from, width, height);
                copy.version = version;
            }
            copy.lastUsed = frame;
            return copy.texture;
        }
    }
    SDL_Texture* texture = Make(source, from, width, height);
    if (texture) {
        copies.push_back({id, version, from, width, height, texture, frame});
    }
    return texture;
}

SDL_Texture* ScaledCopies::Make(SDL_Texture* source, const SDL_Rect& from, int width, int height) {
    SDL_Texture* copy =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    // The source's own pixels, scaled as SDL scales them; the colour is applied when the copy is drawn.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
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
    const bool ok = SDL_RenderCopy(renderer, source, &from, nullptr) == 0;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(source, blend);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    if (!ok) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    return copy;
}

void ScaledCopies::EndFrame() {
    ++frame;
    std::erase_if(copies, [this](const Copy& copy) {
        if (frame - copy.lastUsed <= KeepUnusedFrames) {
            return false;
        }
        SDL_DestroyTexture(copy.texture);
        return true;
    });
}

}  // namespace engine
