/*
 * Wraps stb_truetype: reads a font file into memory, sets up the parser and answers metric and
 * bitmap queries. Load hands the bytes to the constructor, which sets valid only as its last step;
 * a face that is not valid answers with zeros and rasterises nothing. Vertical metrics are stored
 * in font units and scaled on each call, so one face serves any size.
 */
#include "engine/ui/FontFace.h"

#include <fstream>

#include "engine/core/Log.h"

// Private copy of the rasteriser in this translation unit only.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#if __has_include(<stb/stb_truetype.h>)
#include <stb/stb_truetype.h>
#else
#include <stb_truetype.h>
#endif

namespace engine {

struct FontFace::Impl {
    // The parser info points into these bytes and does not copy them, so they must stay unchanged
    // for as long as info is used.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

std::shared_ptr<FontFace> FontFace::Load(const std::string& path) {
    // In one read of the file's size: a font is hundreds of kilobytes, and start-up loads several.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so the position is the file size. -1 marks a failed open;
    // an empty file gives 0 and is turned down later by the constructor.
    const std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
    std::vector<unsigned char> bytes(size > 0 ? size_t(size) : 0);
    if (size < 0 || !in.seekg(0) || !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        Log::Error("[Font] cannot read " + path);
        return nullptr;
    }
    auto face = std::make_shared<FontFace>(std::move(bytes));
    if (!face->Valid()) {
        Log::Error("[Font] not a usable TrueType font: " + path);
        return nullptr;
    }
    return face;
}

FontFace::FontFace(std::vector<unsigned char> fileData) : impl(std::make_unique<Impl>()) {
    impl->data = std::move(fileData);
    if (impl->data.empty()) {
        return;
    }
    int offset = stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
    // Offset is -1 when the data holds no recognisable font; index 0 picks the first font of a
    // collection.
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset)) {
        return;
    }
    stbtt_GetFontVMetrics(&impl->info, &ascent, &descent, &lineGap);
    valid = true;
}

// Defined here because unique_ptr can only destroy Impl where the type is complete.
FontFace::~FontFace() = default;

float FontFace::Scale(float size) const {
    // Scales by the em, not by ascent to descent: with 2048 units per em, size 16 gives 1/128, so
    // an ascent of 1900 units becomes about 14.8 pixels.
    return valid ? stbtt_ScaleForMappingEmToPixels(&impl->info, size) : 0;
}

float FontFace::Ascent(float size) const {
    return float(ascent) * Scale(size);
}

float FontFace::Descent(float size) const {
    return float(descent) * Scale(size);
}

float FontFace::LineGap(float size) const {
    return float(lineGap) * Scale(size);
}

float FontFace::LineHeight(float size) const {
    // Descent is negative, so subtracting it adds its depth: 1900 - (-480) + 0 is 2380 units.
    return float(ascent - descent + lineGap) * Scale(size);
}

int FontFace::GlyphIndex(char32_t codePoint) const {
    return valid ? stbtt_FindGlyphIndex(&impl->info, int(codePoint)) : 0;
}

float FontFace::Advance(int glyph, float size) const {
    if (!valid) {
        return 0;
    }
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&impl->info, glyph, &advance, &bearing);
    return float(advance) * Scale(size);
}

float FontFace::Kerning(int left, int right, float size) const {
    return valid ? float(stbtt_GetGlyphKernAdvance(&impl->info, left, right)) * Scale(size) : 0;
}

FontFace::Box FontFace::GlyphBox(int glyph, float size) const {
    Box box;
    if (valid) {
        float s = Scale(size);
        stbtt_GetGlyphBitmapBox(&impl->info, glyph, s, s, &box.x0, &box.y0, &box.x1, &box.y1);
    }
    return box;
}

void FontFace::Rasterize(int glyph, float size, unsigned char* out, int width, int height, int stride) const {
    if (valid) {
        // Must be the same scale as in GlyphBox, or the bitmap would not match the box the caller
        // sized its buffer from.
        float s = Scale(size);
        stbtt_MakeGlyphBitmap(&impl->info, out, width, height, stride, s, s, glyph);
    }
}

}  // namespace engine
