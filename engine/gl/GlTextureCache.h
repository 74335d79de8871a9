#pragma once

#include <GLES3/gl3.h>

#include <cstdint>

#include "engine/core/Texture.h"
#include "engine/core/TextureCopies.h"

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

    size_t Count() const { return entries.Count(); }
    int Uploads() const { return uploads; }

  private:
    struct Entry {
        GLuint name = 0;
        int width = 0;
        int height = 0;
    };
    bool Upload(const Texture& texture, Entry& entry);

    TextureCopies<Entry> entries;
    GLuint white = 0;
    GLint maxSide = 0;  // the largest side the GPU takes
    int uploads = 0;
};

}  // namespace engine
