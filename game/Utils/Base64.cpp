/*
 * Converts between raw bytes and padded Base64 text. Encode packs up to three bytes into a 24-bit
 * chunk and cuts it into 6-bit indices into Alphabet; Decode rebuilds the chunk through Reverse.
 * That table is derived from Alphabet at compile time, which keeps both directions in step.
 */
#include "game/Utils/Base64.h"

#include <array>
#include <cstdint>

namespace Ferlo {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeReverse() {
    std::array<std::int8_t, 256> table{};
    // -1 marks a byte outside the alphabet. '=' is one of them, so Decode rejects padding anywhere
    // but at the end.
    table.fill(-1);
    for (std::size_t i = 0; i < Alphabet.size(); ++i) {
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr auto Reverse = MakeReverse();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // The cast to unsigned char comes first, since a negative char would be sign-extended into
        // the upper bits.
        std::uint32_t chunk = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (left > 1) {
            chunk |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        }
        if (left > 2) {
            chunk |= static_cast<unsigned char>(bytes[i + 2]);
        }
        out += Alphabet[(chunk >> 18) & 63];
        out += Alphabet[(chunk >> 12) & 63];
        out += left > 1 ? Alphabet[(chunk >> 6) & 63] : '=';
        out += left > 2 ? Alphabet[chunk & 63] : '=';
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding may only end the final quantum: "xx==" or "xxx=".
        std::size_t padding = 0;
        if (last && text[i + 3] == '=') {
            padding = text[i + 2] == '=' ? 2 : 1;
        }
        std::uint32_t chunk = 0;
        for (std::size_t k = 0; k < 4 - padding; ++k) {
            const std::int8_t value = Reverse[static_cast<unsigned char>(text[i + k])];
            if (value < 0) {
                return std::nullopt;
            }
            chunk |= static_cast<std::uint32_t>(value) << (18 - 6 * k);
        }
        out += static_cast<char>((chunk >> 16) & 0xFF);
        // Two padding characters leave one byte and one leaves two: "TQ==" decodes to "M".
        if (padding < 2) {
            out += static_cast<char>((chunk >> 8) & 0xFF);
        }
        if (padding < 1) {
            out += static_cast<char>(chunk & 0xFF);
        }
    }
    return out;
}

}  // namespace Ferlo
