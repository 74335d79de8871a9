#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Texture.h"

namespace engine {

class FontFace;

// Where a rasterised glyph sits in the atlas.
struct AtlasGlyph {
    int x = 0, y = 0, width = 0, height = 0;  // atlas pixels, padding included; width 0 = nothing to draw
    float left = 0, top = 0;                  // bitmap corner from the pen, x right and y down, raster pixels
    int rasterSize = 0;                       // the em size the glyph was rasterised at
};

// One texture holding the glyphs of a font's faces at the sizes asked for, rasterised on first use. Glyphs
// are rasterised at a few fixed sizes (the next one up from the size drawn) so that texts of similar sizes
// share them. The atlas keeps its width and grows downwards, so placed glyphs keep their pixel positions;
// growing changes the texture height, and with it the normalised coordinates, which Generation() announces.
class FontAtlas {
  public:
    explicit FontAtlas(std::string name);

    // faceSlot tells the faces of one font apart (regular 0, bold 1).
    const AtlasGlyph& Glyph(const FontFace& face, int faceSlot, int glyph, int rasterSize);
    const TexturePtr& GetTexture() const { return texture; }
    uint64_t Generation() const { return generation; }

    // The raster size used for text drawn `pixels` high per em.
    static int RasterSizeFor(float pixels);

  private:
    bool Place(int width, int height, int& x, int& y);
    bool Grow();

    TexturePtr texture;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs;
    std::vector<unsigned char> scratch;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    uint64_t generation = 0;
    bool reportedFull = false;
};

}  // namespace engine
