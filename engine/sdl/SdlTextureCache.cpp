#include "engine/sdl/SdlTextureCache.h"

#include "engine/core/Log.h"

namespace engine {

SdlTextureCache::~SdlTextureCache() {
    for (auto& [id, entry] : entries) {
        if (entry.sdl) {
            SDL_DestroyTexture(entry.sdl);
        }
    }
}

SDL_Texture* SdlTextureCache::Get(const Texture& texture) {
    auto [it, added] = entries.try_emplace(texture.Id());
    Entry& entry = it->second;
    entry.lastUsed = frame;
    if (added || entry.version != texture.Version()) {
        if (!Upload(texture, entry)) {
            return nullptr;
        }
    }
    return entry.sdl;
}

bool SdlTextureCache::Upload(const Texture& texture, Entry& entry) {
    // A texture the renderer refuses is tried again only when its pixels change, so it is logged once per
    // version.
    entry.version = texture.Version();
    if (texture.Width() <= 0 || texture.Height() <= 0 ||
        texture.Pixels().size() < static_cast<size_t>(texture.Width()) * texture.Height() * 4) {
        return false;
    }
    if (!entry.sdl || entry.width != texture.Width() || entry.height != texture.Height()) {
        if (entry.sdl) {
            SDL_DestroyTexture(entry.sdl);
        }
        entry.sdl =
            SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, texture.Width(), texture.Height());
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
    const void* upload = texture.Pixels().data();
    if (format != SDL_PIXELFORMAT_RGBA32) {
        converted.resize(texture.Pixels().size());
        SDL_ConvertPixels(texture.Width(), texture.Height(), SDL_PIXELFORMAT_RGBA32, upload,
                          texture.Width() * 4, format, converted.data(), texture.Width() * 4);
        upload = converted.data();
    }
    SDL_UpdateTexture(entry.sdl, nullptr, upload, texture.Width() * 4);
    entry.opaque = true;
    const auto& pixels = texture.Pixels();
    for (size_t alpha = 3; alpha < pixels.size() && entry.opaque; alpha += 4) {
        entry.opaque = pixels[alpha] == 255;
    }
    // The renderer has its copy; a texture that can paint its pixels again need not keep them.
    texture.ReleasePixels();
    ++uploads;
    return true;
}

bool SdlTextureCache::Opaque(const Texture& texture) const {
    const auto it = entries.find(texture.Id());
    return it != entries.end() && it->second.sdl && it->second.opaque;
}

void SdlTextureCache::EndFrame() {
    ++frame;
    std::erase_if(entries, [this](auto& item) {
        const Entry& entry = item.second;
        if (frame - entry.lastUsed <= KeepUnusedFrames) {
            return false;
        }
        if (entry.sdl) {
            SDL_DestroyTexture(entry.sdl);
        }
        return true;
    });
}

}  // namespace engine
