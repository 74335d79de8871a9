#pragma once

#include <SDL.h>

#include "engine/core/Texture.h"
#include "engine/core/TextureCopies.h"

namespace engine {

// The renderer-side copies of engine textures, uploaded the first time a texture is drawn and again whenever
// its version changes (a glyph atlas that grew, a shape redrawn). Copies not drawn for a while are released,
// so textures the engine has dropped do not pile up. Textures painted on demand drop their own pixels once
// uploaded.
class SdlTextureCache {
  public:
    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Null (and one log line per texture version) if the renderer refused it.
    SDL_Texture* Get(const Texture& texture);
    void EndFrame();

  private:
    struct Entry {
        SDL_Texture* sdl = nullptr;
        int width = 0;
        int height = 0;
    };
    bool Upload(const Texture& texture, Entry& entry);

    static void Destroy(Entry& entry);

    SDL_Renderer* renderer;
    TextureCopies<Entry> entries;
};

}  // namespace engine
