/*
 * Sets up a font's faces and fetches its glyphs from the atlas, where face numbers 0 and 1 keep
 * regular and bold apart.
 */
#include "engine/ui/Font.h"

namespace engine {

// The atlas takes this->name because the parameter has already been moved from.
Font::Font(std::string name, std::shared_ptr<FontFace> regular, std::shared_ptr<FontFace> bold,
           std::shared_ptr<TextureAtlas> page)
    : name(std::move(name)),
      regularFace(std::move(regular)),
      boldFace(std::move(bold)),
      atlas(this->name, std::move(page)) {}

const AtlasGlyph& Font::Glyph(bool bold, int glyph, float pixels) {
    // Without a bold face, bold text shares the regular face's entries.
    bool useBold = bold && boldFace;
    return atlas.Glyph(Face(useBold), useBold ? 1 : 0, glyph, FontAtlas::RasterSizeFor(pixels));
}

}  // namespace engine
