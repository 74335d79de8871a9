#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Font.h"
#include "engine/ui/TextureAtlas.h"

namespace engine {

// The fonts of a scene, loaded on first use and shared by every text (scene.Service<FontLibrary>()). Their
// glyphs share one atlas page, which the scene's generated shapes use too (SharedAtlas()).
// Built-in names, found under the font directory (the system's TrueType directory unless set):
//   "DejaVuSans"       regular and bold DejaVu Sans (the default font)
//   "DejaVuSans-Bold"  DejaVu Sans Bold as the regular face
//   "FontAwesome"      the Font Awesome icon font (icons are code points in the private use area)
class FontLibrary {
  public:
    static constexpr std::string_view DefaultName = "DejaVuSans";

    const std::string& FontDirectory() const { return fontDirectory; }
    // Where built-in fonts are looked for; fonts already loaded stay.
    void SetFontDirectory(std::string directory) { fontDirectory = std::move(directory); }

    // The font by name, or null (logged once per name) when it cannot be loaded.
    FontPtr Get(std::string_view name);
    FontPtr Default() { return Get(DefaultName); }
    // Registers a font from files (bold path optional); replaces one of the same name.
    FontPtr Load(const std::string& name, const std::string& regularPath, const std::string& boldPath = {});

    // Changes whenever the atlas page is resized, i.e. whenever texts built earlier may need new coordinates.
    uint64_t AtlasGeneration() const { return atlas->Generation(); }
    const std::shared_ptr<TextureAtlas>& SharedAtlas() const { return atlas; }

  private:
    std::string fontDirectory = LW_FONT_DIR;
    std::shared_ptr<TextureAtlas> atlas = std::make_shared<TextureAtlas>("atlas");
    std::map<std::string, FontPtr, std::less<>> fonts;
};

}  // namespace engine
