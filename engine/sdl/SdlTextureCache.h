#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "engine/core/Texture.h"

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
        uint32_t version = 0;
        int width = 0;
        int height = 0;
        uint64_t lastUsed = 0;
    };
    bool Upload(const Texture& texture, Entry& entry);

    static constexpr uint64_t KeepUnusedFrames = 300;

    SDL_Renderer* renderer;
    std::unordered_map<uint32_t, Entry> entries;
    uint64_t frame = 0;
};

}  // namespace engine
