#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Ferlo {

// How the enciphered values of a level file are written: Base64 text of XXTEA ciphertext under a key.
// The key is a setting; level files shipped with the game use DefaultKey.
struct LevelCipher {
    static constexpr std::string_view DefaultKey = "quorvex";

    std::string key = std::string(DefaultKey);

    std::string Encipher(std::string_view plain) const;
    // Nothing when the text is not Base64 or its length word is out of range.
    std::optional<std::string> Decipher(std::string_view text) const;
};

}  // namespace Ferlo
