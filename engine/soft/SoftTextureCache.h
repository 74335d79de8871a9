#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Texture.h"
#include "engine/soft/PixmanImage.h"

namespace engine {

// The software renderer's copies of engine textures as pixman images, converted the first time a texture
// is drawn and again whenever its version changes. A texture whose colour is white wherever it shows (glyph
// atlases, most generated shapes) is kept as its alpha alone: drawn, it is a mask for the vertex colour,
// which is the cheapest thing pixman composites. Copies not drawn for a while are released; textures
// painted on demand drop their own pixels once copied.
class SoftTextureCache {
  public:
    struct Picture {
        pixman_image_t* image = nullptr;  // premultiplied a8r8g8b8, or a8 when `alphaOnly`
        int width = 0;
        int height = 0;
        bool opaque = false;     // every pixel fully opaque
        bool alphaOnly = false;  // every pixel white, at its own alpha
    };

    // Null (and one log line per texture version) for a texture without pixels.
    const Picture* Get(const Texture& texture);
    void EndFrame();

    size_t Count() const { return entries.size(); }
    int Uploads() const { return uploads; }

  private:
    struct Entry {
        Picture picture;
        PixmanImage image;
        std::vector<uint32_t>
            pixels;  // what `image` shows; 8-bit alpha packed four to a word when alpha only
        uint32_t version = 0;
        uint64_t lastUsed = 0;
    };
    bool Convert(const Texture& texture, Entry& entry);

    static constexpr uint64_t KeepUnusedFrames = 300;

    std::unordered_map<uint32_t, Entry> entries;
    uint64_t frame = 0;
    int uploads = 0;
};

}  // namespace engine
