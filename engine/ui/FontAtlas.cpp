/*
 * Turns a glyph into a place on an atlas page, once per combination of face slot, glyph and raster
 * size. Glyph looks the combination up and, on a first request, measures the glyph, reserves room
 * on the page, rasterises into the scratch buffer and copies the coverage across. The map entry is
 * made before any of that, so blank glyphs and those that found no room are remembered too, with
 * width 0, and are not tried again.
 */
#include "engine/ui/FontAtlas.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/ui/FontFace.h"

namespace engine {

namespace {
constexpr int Padding = 1;
constexpr std::array<int, 20> RasterSizes{8,  10, 12, 14, 16, 20,  24,  28,  32,  40,
                                          48, 56, 64, 80, 96, 112, 128, 160, 192, 256};
}  // namespace

FontAtlas::FontAtlas(std::string name, std::shared_ptr<TextureAtlas> shared)
    : page(shared ? std::move(shared) : std::make_shared<TextureAtlas>(std::move(name))) {}

int FontAtlas::RasterSizeFor(float pixels) {
    for (int size : RasterSizes) {
        // 13.5 gives 14 and 14 gives 14; 300 passes every entry and ends at 256.
        if (float(size) >= pixels) {
            return size;
        }
    }
    return RasterSizes.back();
}

const AtlasGlyph& FontAtlas::Glyph(const FontFace& face, int faceSlot, int glyph, int rasterSize) {
    // Slot from bit 48, size from bit 32, glyph in the low 32 bits: slot 1, size 16, glyph 5 gives
    // 0x0001001000000005.
    uint64_t key = (uint64_t(faceSlot) << 48) | (uint64_t(rasterSize) << 32) | uint32_t(glyph);
    auto [it, inserted] = glyphs.try_emplace(key);
    // References to unordered_map elements survive rehashing, so the one returned stays good as
    // more glyphs are added.
    AtlasGlyph& out = it->second;
    if (!inserted) {
        return out;
    }
    out.rasterSize = rasterSize;
    FontFace::Box box = face.GlyphBox(glyph, float(rasterSize));
    if (box.Width() <= 0 || box.Height() <= 0) {
        return out;  // blank glyphs (spaces) take no room
    }
    int w = box.Width() + 2 * Padding;
    int h = box.Height() + 2 * Padding;
    int x = 0;
    int y = 0;
    if (!page->Place(w, h, x, y)) {
        if (!reportedFull) {
            Log::Error("[Font] glyph atlas '" + page->Page()->Name() +
                       "' is full; some glyphs are not drawn");
            reportedFull = true;
        }
        return out;
    }
    scratch.assign(size_t(box.Width()) * size_t(box.Height()), 0);
    face.Rasterize(glyph, float(rasterSize), scratch.data(), box.Width(), box.Height(), box.Width());
    Texture& texture = *page->Page();
    auto& pixels = texture.MutablePixels();
    const size_t pageWidth = size_t(texture.Width());
    for (int row = 0; row < box.Height(); ++row) {
        for (int col = 0; col < box.Width(); ++col) {
            // Four bytes per pixel; only the fourth is written, and the padding border is left as
            // it was.
            size_t at = (size_t(y + Padding + row) * pageWidth + size_t(x + Padding + col)) * 4;
            pixels[at + 3] = scratch[size_t(row) * size_t(box.Width()) + size_t(col)];
        }
    }
    texture.MarkChanged();
    out.x = x;
    out.y = y;
    out.width = w;
    out.height = h;
    out.left = float(box.x0 - Padding);
    out.top = float(box.y0 - Padding);
    return out;
}

}  // namespace engine
