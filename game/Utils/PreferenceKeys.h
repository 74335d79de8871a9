#pragma once

#include <array>

namespace Ferlo {

// The keys of the small per-installation flags in the preferences store, defined once.
struct PreferenceKeys {
    static constexpr const char* HasRate = "hasRate";
    static constexpr const char* NewUser114 = "newUser114";
    static constexpr const char* SwipeGuided = "swipeGuided";
    static constexpr const char* ShuffleGuided = "shuffleGuided";
    static constexpr const char* ExtraWordGuide = "extraWordGuide";
    static constexpr const char* SingleHintGuided = "singleHintGuided";
    static constexpr const char* MultipleHintGuided = "mutipleHintGuided";
    // Every first-play guide's flag: set, the guide has been seen and does not show again.
    static constexpr std::array<const char*, 5> FirstPlayGuides{SwipeGuided, ShuffleGuided, SingleHintGuided,
                                                                MultipleHintGuided, ExtraWordGuide};
    static constexpr const char* SaveFlag = "saveFlag";
    // Switches of the settings popup: 1 on, 0 off.
    static constexpr const char* TapToSelect = "tapToSelect";
    static constexpr const char* ReducedMotion = "reducedMotion";
};

}  // namespace Ferlo
