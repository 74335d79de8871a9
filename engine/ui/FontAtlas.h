#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <memory>

#include "engine/core/Texture.h"
#include "engine/ui/TextureAtlas.h"

namespace engine {

class FontFace;

// Where a rasterised glyph sits in the atlas.
struct AtlasGlyph {
    int x = 0, y = 0, width = 0, height = 0;  // atlas pixels, padding included; width 0 = nothing to draw
    float left = 0, top = 0;                  // bitmap corner from the pen, x right and y down, raster pixels
    int rasterSize = 0;                       // the em size the glyph was rasterised at
};

// The glyphs of a font's faces at the sizes asked for, rasterised on first use onto an atlas page (the
// scene's shared page, or one of the font's own). Glyphs are rasterised at a few fixed sizes (the next one up
// from the size drawn) so that texts of similar sizes share them. Placed glyphs keep their pixel positions;
// the page growing changes the normalised coordinates, which Generation() announces.
class FontAtlas {
  public:
    // Without a shared page the font gets a page of its own, named `name`.
    explicit FontAtlas(std::string name, std::shared_ptr<TextureAtlas> page = nullptr);

    // faceSlot tells the faces of one font apart (regular 0, bold 1).
    const AtlasGlyph& Glyph(const FontFace& face, int faceSlot, int glyph, int rasterSize);
    const TexturePtr& GetTexture() const { return page->Page(); }
    uint64_t Generation() const { return page->Generation(); }

    // The raster size used for text drawn `pixels` high per em.
    static int RasterSizeFor(float pixels);

  private:
    std::shared_ptr<TextureAtlas> page;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs;
    std::vector<unsigned char> scratch;
    bool reportedFull = false;
};

}  // namespace engine
