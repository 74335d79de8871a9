#pragma once

#include <memory>
#include <string>

#include "engine/ui/FontAtlas.h"
#include "engine/ui/FontFace.h"

namespace engine {

// A typeface for texts: a regular face, an optional bold face (rich-text bold; without one bold draws
// regular), and the glyph atlas both share, so one text always samples one texture. The glyphs go onto
// `page` when one is given (fonts of a scene share one), else onto a page of the font's own.
class Font {
  public:
    Font(std::string name, std::shared_ptr<FontFace> regular, std::shared_ptr<FontFace> bold = nullptr,
         std::shared_ptr<TextureAtlas> page = nullptr);

    const std::string& Name() const { return name; }
    const FontFace& Face(bool bold) const { return bold && boldFace ? *boldFace : *regularFace; }
    bool HasBold() const { return boldFace != nullptr; }
    FontAtlas& Atlas() { return atlas; }
    const FontAtlas& Atlas() const { return atlas; }

    // The atlas entry of a glyph of Face(bold), rasterised for text drawn `pixels` high per em.
    const AtlasGlyph& Glyph(bool bold, int glyph, float pixels);

  private:
    std::string name;
    std::shared_ptr<FontFace> regularFace;
    std::shared_ptr<FontFace> boldFace;
    FontAtlas atlas;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace engine
