/*
 * Finds fonts by name and keeps each result in one map. Get answers from the map first, then from
 * the built-in table through Load, which reads the faces, builds a Font on the library's shared
 * atlas page and stores the outcome, null included.
 */
#include "engine/ui/FontLibrary.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
struct BuiltIn {
    std::string_view name;
    std::string_view regular;
    std::string_view bold;
};
constexpr BuiltIn BuiltIns[] = {
    {"DejaVuSans", "dejavu/DejaVuSans.ttf", "dejavu/DejaVuSans-Bold.ttf"},
    {"DejaVuSans-Bold", "dejavu/DejaVuSans-Bold.ttf", ""},
    {"FontAwesome", "font-awesome/fontawesome-webfont.ttf", ""},
};
}  // namespace

FontPtr FontLibrary::Get(std::string_view name) {
    if (auto it = fonts.find(name); it != fonts.end()) {
        return it->second;
    }
    for (const BuiltIn& b : BuiltIns) {
        if (b.name == name) {
            std::string bold = b.bold.empty() ? std::string() : fontDirectory + "/" + std::string(b.bold);
            return Load(std::string(name), fontDirectory + "/" + std::string(b.regular), bold);
        }
    }
    Log::Error("[Font] unknown font '" + std::string(name) + "'");
    // The stored null makes the next Get return from the map without logging again; a later Load
    // under this name replaces it.
    fonts.emplace(std::string(name), nullptr);
    return nullptr;
}

FontPtr FontLibrary::Load(const std::string& name, const std::string& regularPath,
                          const std::string& boldPath) {
    FontPtr font;
    if (auto regular = FontFace::Load(regularPath)) {
        // Bold is optional: if its file fails to load, the font is still made, with a null bold
        // face.
        std::shared_ptr<FontFace> bold = boldPath.empty() ? nullptr : FontFace::Load(boldPath);
        font = std::make_shared<Font>(name, std::move(regular), std::move(bold), atlas);
    }
    fonts[name] = font;
    return font;
}

}  // namespace engine
