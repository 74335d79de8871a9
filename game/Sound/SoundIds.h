#pragma once

#include <string>

namespace Ferlo {

// Every sound's id, defined once: the sound table and the code that plays a sound both name it through these.
struct SoundIds {
    static constexpr const char* WordCorrect = "word-correct";
    static constexpr const char* WordAlreadyFound = "word-already-found";
    static constexpr const char* WordExtra = "word-extra";
    static constexpr const char* WordInvalid = "word-invalid";
    static constexpr const char* HintUsed = "hint-used";
    static constexpr const char* CoinsAwarded = "coins-awarded";
    static constexpr const char* Win = "win";
    static constexpr const char* Music = "music";

    // The note a letter plays as the number'th letter of a selection (1 and up).
    static std::string Select(int number) { return "select" + std::to_string(number); }
};

}  // namespace Ferlo
