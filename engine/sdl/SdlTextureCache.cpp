#include "engine/sdl/SdlTextureCache.h"

#include "engine/core/Log.h"

namespace engine {

SdlTextureCache::~SdlTextureCache() {
    entries.ForEach(Destroy);
}

void SdlTextureCache::Destroy(Entry& entry) {
    if (entry.sdl) {
        SDL_DestroyTexture(entry.sdl);
    }
}

SDL_Texture* SdlTextureCache::Get(const Texture& texture) {
    bool stale = false;
    Entry& entry = entries.Use(texture, stale);
    if (stale && !Upload(texture, entry)) {
        return nullptr;
    }
    return entry.sdl;
}

bool SdlTextureCache::Upload(const Texture& texture, Entry& entry) {
    if (texture.Width() <= 0 || texture.Height() <= 0 ||
        texture.Pixels().size() < static_cast<size_t>(texture.Width()) * texture.Height() * 4) {
        return false;
    }
    if (!entry.sdl || entry.width != texture.Width() || entry.height != texture.Height()) {
        if (entry.sdl) {
            SDL_DestroyTexture(entry.sdl);
        }
        entry.sdl = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      texture.Width(), texture.Height());
        entry.width = texture.Width();
        entry.height = texture.Height();
        if (!entry.sdl) {
            Log::Error("[Renderer] Cannot create texture " + texture.Name() + ": " + SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(entry.sdl, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureScaleMode(entry.sdl, texture.GetFilter() == Texture::Filter::Point ? SDL_ScaleModeNearest
                                                                                     : SDL_ScaleModeLinear);
    // RGBA32 is the byte order R, G, B, A in memory on every host, as the engine stores pixels.
    SDL_UpdateTexture(entry.sdl, nullptr, texture.Pixels().data(), texture.Width() * 4);
    // The renderer has its copy; a texture that can paint its pixels again need not keep them.
    texture.ReleasePixels();
    return true;
}

void SdlTextureCache::EndFrame() {
    entries.EndFrame(Destroy);
}

}  // namespace engine
