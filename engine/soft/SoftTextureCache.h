#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Texture.h"
#include "engine/core/TextureCopies.h"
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
        bool point = false;      // filtered to the nearest texel, not blended between the nearest four
        uint32_t id = 0;         // the texture's, and its version: what the picture shows
        uint32_t version = 0;
        // A picture of colours with white parts (an atlas page of glyphs and coloured art): its alpha alone,
        // to draw those parts from; null when it has none.
        const Picture* white = nullptr;
        std::vector<bool> whiteTiles;  // which TileSize x TileSize tiles are white throughout
        int tilesWide = 0;

        // The picture to draw texels [x0, x1) x [y0, y1) from: the alpha alone where they are all white.
        const Picture& For(int x0, int y0, int x1, int y1) const;
    };
    static constexpr int TileSize = 8;

    // Null (and one log line per texture version) for a texture without pixels.
    const Picture* Get(const Texture& texture);
    void EndFrame();

    size_t Count() const { return entries.Count(); }
    int Uploads() const { return uploads; }

  private:
    struct Entry {
        Picture picture;
        Picture whitePicture;
        PixmanImage image;
        PixmanImage alpha;  // whitePicture's
        // What `image` shows (8-bit alpha packed four to a word when alpha only), and what `alpha` does.
        std::vector<uint32_t> pixels;
        std::vector<uint32_t> alphaPixels;
    };
    bool Convert(const Texture& texture, Entry& entry);
    // Fills `pixels` with the alpha of `rgba` (rows on 32-bit boundaries) and returns the image of it.
    static PixmanImage AlphaImage(const std::vector<uint8_t>& rgba, int width, int height,
                                  std::vector<uint32_t>& pixels);
    static void Sample(pixman_image_t* image, const Texture& texture);

    TextureCopies<Entry> entries;
    int uploads = 0;
};

}  // namespace engine
