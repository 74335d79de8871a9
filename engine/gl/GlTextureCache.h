#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>

#include "engine/core/Texture.h"

namespace engine {

// The GPU copies of engine textures, uploaded the first time a texture is drawn and again whenever its
// version changes (a glyph atlas that grew, a shape redrawn). Copies not drawn for a while are deleted, so
// textures the engine has dropped do not pile up in video memory. Textures painted on demand drop their own
// pixels once uploaded. Needs the context it was made in to be current whenever it is used or destroyed.
class GlTextureCache {
  public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // 0 (and one log line per texture version) for a texture without its pixels.
    GLuint Get(const Texture& texture);
    // A single white texel: what untextured commands sample, so one program draws everything.
    GLuint White() const { return white; }
    // Deletes the copies not drawn for a while.
    void EndFrame();

    size_t Count() const { return entries.size(); }
    int Uploads() const { return uploads; }

  private:
    struct Entry {
        GLuint name = 0;
        uint32_t version = 0;
        int width = 0;
        int height = 0;
        uint64_t lastUsed = 0;
    };
    bool Upload(const Texture& texture, Entry& entry);

    static constexpr uint64_t KeepUnusedFrames = 300;

    std::unordered_map<uint32_t, Entry> entries;
    GLuint white = 0;
    GLint maxSide = 0;  // the largest side the GPU takes
    uint64_t frame = 0;
    int uploads = 0;
};

}  // namespace engine
