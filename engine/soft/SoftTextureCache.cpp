/*
 * Keeps a pixman copy of each texture drawn and converts it again when the entry table calls it
 * stale. Convert scans the pixels once to choose the form: alpha alone for a translucent texture
 * that is white wherever it shows, otherwise premultiplied colour. A translucent colour picture
 * with some white tiles gets a second, alpha-only picture beside it, and Picture::For chooses
 * between the two for the texels about to be drawn. The images point into vectors of the same
 * Entry, so those must not be resized while the images are in use.
 */
#include "engine/soft/SoftTextureCache.h"

#include <cstring>

#include "engine/core/Log.h"

namespace engine {

const SoftTextureCache::Picture* SoftTextureCache::Get(const Texture& texture) {
    bool stale = false;
    Entry& entry = entries.Use(texture, stale);
    if (stale && !Convert(texture, entry)) {
        return nullptr;
    }
    return entry.image ? &entry.picture : nullptr;
}

bool SoftTextureCache::Convert(const Texture& texture, Entry& entry) {
    // Dropped first so that a failed conversion leaves no image: Get then returns null on later
    // calls too, without converting again until the entry is stale.
    entry.image.reset();
    const int width = texture.Width(), height = texture.Height();
    const std::vector<uint8_t>& rgba = texture.Pixels();
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(std::max(height, 0));
    if (width <= 0 || height <= 0 || rgba.size() < count * 4) {
        Log::Error("[Renderer] Texture " + texture.Name() + " has no pixels to draw");
        return false;
    }
    const auto white = [&rgba](size_t i) {
        const uint8_t* p = rgba.data() + i * 4;
        // A wholly transparent texel counts as white, since its colour never shows.
        return p[3] == 0 || (p[0] == 255 && p[1] == 255 && p[2] == 255);
    };
    bool opaque = true, alphaOnly = true;
    for (size_t i = 0; i < count; ++i) {
        opaque = opaque && rgba[i * 4 + 3] == 255;
        alphaOnly = alphaOnly && white(i);
    }
    Picture& picture = entry.picture;
    picture = Picture{};
    picture.width = width;
    picture.height = height;
    picture.opaque = opaque;
    // An opaque white texture stays in colour, so that it can be copied without blending.
    picture.alphaOnly = alphaOnly && !opaque;
    picture.point = texture.GetFilter() == Texture::Filter::Point;
    picture.id = texture.Id();
    picture.version = texture.Version();
    entry.alpha.reset();
    if (picture.alphaOnly) {
        entry.image = AlphaImage(rgba, width, height, entry.pixels);
    } else {
        entry.pixels.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* p = rgba.data() + i * 4;
            const uint32_t a = p[3];
            // Adding 127 rounds to the nearest value: 200 at alpha 128 is (25600 + 127) / 255 =
            // 100.
            const auto premultiply = [a](uint32_t c) { return (c * a + 127) / 255; };
            entry.pixels[i] = a << 24 | premultiply(p[0]) << 16 | premultiply(p[1]) << 8 | premultiply(p[2]);
        }
        entry.image.reset(
            pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, entry.pixels.data(), width * 4));
        // Which tiles are white throughout, and the alpha to draw them from if any is.
        picture.tilesWide = (width + TileSize - 1) / TileSize;
        const int tilesHigh = (height + TileSize - 1) / TileSize;
        // Tiles start out white and a single other texel clears its tile. A width of 20 gives 3
        // tiles, the last only 4 texels wide; texel (17, 9) lies in tile 1 * 3 + 2 = 5.
        picture.whiteTiles.assign(static_cast<size_t>(picture.tilesWide) * tilesHigh, true);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (!white(static_cast<size_t>(y) * width + x)) {
                    picture.whiteTiles[static_cast<size_t>(y / TileSize) * picture.tilesWide + x / TileSize] =
                        false;
                }
            }
        }
        if (!opaque && std::find(picture.whiteTiles.begin(), picture.whiteTiles.end(), true) !=
                           picture.whiteTiles.end()) {
            entry.alpha = AlphaImage(rgba, width, height, entry.alphaPixels);
            entry.whitePicture = Picture{};
            entry.whitePicture.image = entry.alpha.get();
            entry.whitePicture.width = width;
            entry.whitePicture.height = height;
            entry.whitePicture.alphaOnly = true;
            entry.whitePicture.point = picture.point;
            entry.whitePicture.id = picture.id;
            entry.whitePicture.version = picture.version;
            Sample(entry.alpha.get(), texture);
            // Points into the same Entry, so it holds only while the Entry stays where it is. The
            // white picture's own `white` is null, so For on it returns itself.
            picture.white = &entry.whitePicture;
        }
    }
    if (!entry.image) {
        Log::Error("[Renderer] Cannot make a picture of texture " + texture.Name());
        return false;
    }
    picture.image = entry.image.get();
    Sample(picture.image, texture);
    // The renderer has its copy; a texture that can paint its pixels again need not keep them.
    texture.ReleasePixels();
    ++uploads;
    return true;
}

PixmanImage SoftTextureCache::AlphaImage(const std::vector<uint8_t>& rgba, int width, int height,
                                         std::vector<uint32_t>& pixels) {
    // Rows of an a8 image start on 32-bit boundaries.
    const int stride = (width + 3) / 4 * 4;
    // The buffer is made of words to give pixman its alignment: a width of 5 has a stride of 8
    // bytes, two words a row, with the spare bytes zero.
    pixels.assign(static_cast<size_t>(stride / 4) * static_cast<size_t>(height), 0);
    auto* alpha = reinterpret_cast<uint8_t*>(pixels.data());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            alpha[static_cast<size_t>(y) * stride + x] = rgba[(static_cast<size_t>(y) * width + x) * 4 + 3];
        }
    }
    return PixmanImage(pixman_image_create_bits(PIXMAN_a8, width, height, pixels.data(), stride));
}

void SoftTextureCache::Sample(pixman_image_t* image, const Texture& texture) {
    // Filtering at an edge samples the edge again, as the texture alone would (atlas pages frame every
    // region with a copy of its edge for the same reason).
    pixman_image_set_repeat(image, PIXMAN_REPEAT_PAD);
    pixman_image_set_filter(
        image, texture.GetFilter() == Texture::Filter::Point ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR,
        nullptr, 0);
}

const SoftTextureCache::Picture& SoftTextureCache::Picture::For(int x0, int y0, int x1, int y1) const {
    if (!white) {
        return *this;
    }
    // `tilesWide` is 0 in alpha-only pictures; they have no `white` and returned above, so this
    // never divides by zero.
    const int tilesHigh = static_cast<int>(whiteTiles.size()) / tilesWide;
    // Texels beyond the picture repeat its edge, so they are clamped to the edge tile. The end is
    // exclusive: in a picture 64 wide, 15 to 33 covers tiles 15 / 8 = 1 to 32 / 8 = 4. One tile
    // that is not white sends the whole range to the colours.
    const int tx0 = std::clamp(x0, 0, width - 1) / TileSize,
              tx1 = std::clamp(x1 - 1, 0, width - 1) / TileSize;
    const int ty0 = std::clamp(y0, 0, height - 1) / TileSize,
              ty1 = std::clamp(y1 - 1, 0, height - 1) / TileSize;
    for (int ty = ty0; ty <= std::min(ty1, tilesHigh - 1); ++ty) {
        for (int tx = tx0; tx <= tx1; ++tx) {
            if (!whiteTiles[static_cast<size_t>(ty) * tilesWide + tx]) {
                return *this;
            }
        }
    }
    return *white;
}

void SoftTextureCache::EndFrame() {
    entries.EndFrame([](Entry&) {});
}

}  // namespace engine
