#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Ferlo {

// XXTEA (corrected block TEA) on 32-bit words, and a byte-string framing that appends the plaintext length as
// a last word so that deciphering can drop the zero padding of the final word.
class Xxtea {
  public:
    using Key = std::array<std::uint32_t, 4>;

    // Blocks of fewer than two words are left unchanged.
    static void EncryptWords(std::span<std::uint32_t> data, const Key& key);
    static void DecryptWords(std::span<std::uint32_t> data, const Key& key);

    // The key text's bytes, cut or zero-padded to 16, read as four little-endian words.
    static Key MakeKey(std::string_view keyText);

    // Plaintext bytes + length word, enciphered, as raw bytes. The empty string stays empty.
    static std::string EncryptBytes(std::string_view plain, std::string_view keyText);
    // The inverse of EncryptBytes; nothing when the length word is out of range.
    static std::optional<std::string> DecryptBytes(std::string_view cipher, std::string_view keyText);
};

}  // namespace Ferlo
