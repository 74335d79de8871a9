#pragma once

namespace Ferlo {

// Every screen's id, defined once: code names a screen through these, so a misspelt id does not compile.
struct ScreenIds {
    static constexpr const char* Home = "main";
    static constexpr const char* Packs = "pack";
    static constexpr const char* Levels = "level";
    static constexpr const char* Game = "game";
    static constexpr const char* Themes = "themeScreen";
};

}  // namespace Ferlo
