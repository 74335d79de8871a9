#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// One TrueType face: metrics at any size and glyph rasterisation (stb_truetype). Sizes are em sizes in
// pixels (or reference units); vertical metrics are y up from the baseline, descent negative.
class FontFace {
  public:
    // Null (and an error in the log) when the file cannot be read or is not a font.
    static std::shared_ptr<FontFace> Load(const std::string& path);
    explicit FontFace(std::vector<unsigned char> fileData);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool Valid() const { return valid; }
    float Ascent(float size) const;
    float Descent(float size) const;
    float LineGap(float size) const;
    // Ascent - descent + line gap.
    float LineHeight(float size) const;

    // 0 when the face has no glyph for the code point.
    int GlyphIndex(char32_t codePoint) const;
    float Advance(int glyph, float size) const;
    float Kerning(int left, int right, float size) const;

    // The pixel box of a glyph rasterised at `size`, relative to the pen on the baseline, y down.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int Width() const { return x1 - x0; }
        int Height() const { return y1 - y0; }
    };
    Box GlyphBox(int glyph, float size) const;
    // Writes the glyph's coverage (one byte per pixel) into a box-sized area of `out`.
    void Rasterize(int glyph, float size, unsigned char* out, int width, int height, int stride) const;

  private:
    float Scale(float size) const;

    struct Impl;
    std::unique_ptr<Impl> impl;
    bool valid = false;
    int ascent = 0, descent = 0, lineGap = 0;
};

}  // namespace engine
