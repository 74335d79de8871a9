/*
 * Turns plain text into Base64 over XXTEA ciphertext and back; both directions must use the same
 * key, and text that fails Base64 decoding is not decrypted.
 */
#include "game/Utils/LevelCipher.h"

#include "game/Utils/Base64.h"
#include "game/Utils/Xxtea.h"

namespace Ferlo {

std::string LevelCipher::Encipher(std::string_view plain) const {
    return Base64::Encode(Xxtea::EncryptBytes(plain, key));
}

std::optional<std::string> LevelCipher::Decipher(std::string_view text) const {
    auto bytes = Base64::Decode(text);
    if (!bytes) {
        return std::nullopt;
    }
    return Xxtea::DecryptBytes(*bytes, key);
}

}  // namespace Ferlo
