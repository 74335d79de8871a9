// Level files are outside input to the game: whatever bytes a file holds, parsing must end in a level or a
// content error. Half of each input also goes straight to the cipher, whose Base64 and length-word checks
// would rarely be reached through valid JSON alone.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "game/Entity/LevelInfo.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto level = Ferlo::LevelInfo::FromText("fuzz/level1", text);
    if (!level.HasContentError()) {
        for (const auto& word : level.Words()) {
            int letterIndex = 0;
            level.GetLevelWordInfo(word.Word);
            level.GetLevelWordInfo(word.BoardRowEndIndex, word.BoardColEndIndex, letterIndex);
        }
        level.ToFileText(nullptr);
    }
    const Ferlo::LevelCipher cipher;
    if (auto plain = cipher.Decipher(text.substr(0, size / 2))) {
        // What deciphers must encipher back to text that deciphers to the same.
        if (cipher.Decipher(cipher.Encipher(*plain)) != plain) {
            __builtin_trap();
        }
    }
    return 0;
}
