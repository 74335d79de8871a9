#pragma once

namespace Ferlo {

// The ids of the save file's sections, one per saveable manager, defined once.
struct SaveSections {
    // The game's own section, which is also the name of its legacy save file.
    static constexpr const char* Game = "game";
    static constexpr const char* SoundManager = "sound_manager";
    static constexpr const char* ThemeManager = "theme_manager";
    static constexpr const char* DailyGiftManager = "daily_gift_manager";
};

}  // namespace Ferlo
