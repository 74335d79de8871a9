#pragma once

namespace Ferlo {

// Every popup's id, defined once: code names a popup through these, so a misspelt id does not compile.
struct PopupIds {
    static constexpr const char* LevelComplete = "level_complete";
    static constexpr const char* RateUs = "RateUs";
    static constexpr const char* NotEnoughCoins = "not_enough_coins";
    static constexpr const char* ExtraWords = "extra_words";
    static constexpr const char* FoundWords = "found_words";
    static constexpr const char* Dictionary = "dictionary";
    static constexpr const char* DailyGift = "daily_gift";
    static constexpr const char* UnlockTheme = "unlock_theme";
    static constexpr const char* RewardAdGranted = "reward_ad_granted";
    static constexpr const char* Settings = "settings";
};

}  // namespace Ferlo
