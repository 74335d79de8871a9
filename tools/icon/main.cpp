// `icon OUT_DIR NAME FONT SIZE...`: the game's icon at each size, as OUT_DIR/hicolor/<S>x<S>/apps/NAME.png,
// the layout of the desktop's icon theme; FONT is the bold face for the letters.
#include <stb_image_write.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/ui/FontFace.h"
#include "tools/icon/IconArt.h"

// Exit codes: 2 for wrong arguments, 1 for a font or file that fails, 0 when all sizes are
// written.
int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: icon OUT_DIR NAME FONT SIZE...\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string name = argv[2];
    const auto bold = engine::FontFace::Load(argv[3]);
    if (!bold) {
        std::cerr << "icon: cannot read the font " << argv[3] << "\n";
        return 1;
    }
    // Sizes are checked as they are reached, so icons before a bad size are already on disk.
    for (int i = 4; i < argc; ++i) {
        const std::string_view text = argv[i];
        int size = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
        // from_chars stops at the first character that is not part of a number, so comparing `end`
        // refuses "32px".
        if (ec != std::errc() || end != text.data() + text.size() || size < 16 || size > 1024) {
            std::cerr << "icon: a size is a whole number from 16 to 1024, not '" << text << "'\n";
            return 2;
        }
        const auto image = icon::IconArt::Render(size, *bold);
        const std::string side = std::to_string(size);
        const auto dir = out / "hicolor" / (side + "x" + side) / "apps";
        std::error_code error;
        // The error is not checked here: if the directory is missing, the write below fails and
        // reports it.
        std::filesystem::create_directories(dir, error);
        const auto file = dir / (name + ".png");
        // The stride is size * 4 bytes, as rows are tightly packed RGBA.
        if (!stbi_write_png(file.c_str(), size, size, 4, image->Pixels().data(), size * 4)) {
            std::cerr << "icon: cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
