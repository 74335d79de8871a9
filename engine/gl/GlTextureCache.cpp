#include "engine/gl/GlTextureCache.h"

#include <array>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

void SetSampling(Texture::Filter filter) {
    const GLint sample = filter == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sample);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sample);
    // Pictures are drawn whole or in parts of an atlas page, never tiled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

GlTextureCache::GlTextureCache() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    constexpr std::array<uint8_t, 4> WhiteTexel{255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    SetSampling(Texture::Filter::Point);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, WhiteTexel.data());
}

GlTextureCache::~GlTextureCache() {
    entries.ForEach([](Entry& entry) { glDeleteTextures(1, &entry.name); });
    glDeleteTextures(1, &white);
}

GLuint GlTextureCache::Get(const Texture& texture) {
    bool stale = false;
    Entry& entry = entries.Use(texture, stale);
    if (stale && !Upload(texture, entry)) {
        return 0;
    }
    return entry.name;
}

bool GlTextureCache::Upload(const Texture& texture, Entry& entry) {
    const int width = texture.Width(), height = texture.Height();
    if (width <= 0 || height <= 0 || texture.Pixels().size() < static_cast<size_t>(width) * height * 4) {
        Log::Error("[Renderer] Texture " + texture.Name() + " has no pixels to upload");
        return false;
    }
    if (width > maxSide || height > maxSide) {
        // The GPU would refuse it and draw its place black.
        Log::Error("[Renderer] Texture " + texture.Name() + " (" + std::to_string(width) + " x " +
                   std::to_string(height) + ") is larger than this GPU takes (" + std::to_string(maxSide) +
                   " a side)");
        return false;
    }
    if (!entry.name) {
        glGenTextures(1, &entry.name);
    }
    glBindTexture(GL_TEXTURE_2D, entry.name);
    SetSampling(texture.GetFilter());
    // Rows of four-byte pixels are always aligned; the engine's rows run top to bottom, and so do the
    // texture coordinates the engine gives, so nothing is flipped.
    if (entry.width != width || entry.height != height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.Pixels().data());
        entry.width = width;
        entry.height = height;
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                        texture.Pixels().data());
    }
    // The GPU has its copy; a texture that can paint its pixels again need not keep them.
    texture.ReleasePixels();
    ++uploads;
    return true;
}

void GlTextureCache::EndFrame() {
    entries.EndFrame([](Entry& entry) { glDeleteTextures(1, &entry.name); });
}

}  // namespace engine
