/*
 * Computes a 16-byte MD5 digest by collecting input in a 64-byte buffer and folding each full
 * buffer into four state words. Hash runs the whole sequence on a fresh object: Update with the
 * input, then Finish. Finish pads through Update too, which changes the length and the state, so
 * it has to be the last call on an object.
 */
#include "game/Utils/Md5.h"

#include <cmath>

namespace Ferlo {

namespace {

constexpr std::array<uint32_t, 64> Shifts{7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                          5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                          4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                          6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

// K[i] = floor(|sin(i + 1)| * 2^32), as the algorithm defines it.
const std::array<uint32_t, 64>& Constants() {
    // Built on the first call; the language makes this initialisation happen once even when
    // threads race for it.
    static const std::array<uint32_t, 64> table = [] {
        std::array<uint32_t, 64> k{};
        for (size_t i = 0; i < k.size(); ++i) {
            k[i] = static_cast<uint32_t>(std::floor(std::fabs(std::sin(double(i + 1))) * 4294967296.0));
        }
        return k;
    }();
    return table;
}

constexpr uint32_t RotateLeft(uint32_t x, uint32_t c) {
    // The count must be 1 to 31, since shifting a 32-bit value by 32 is undefined; Shifts holds 4
    // to 23.
    return (x << c) | (x >> (32 - c));
}

}  // namespace

Md5::Digest Md5::Hash(std::string_view bytes) {
    Md5 md5;
    md5.Update(bytes);
    return md5.Finish();
}

void Md5::Update(std::string_view bytes) {
    for (char c : bytes) {
        buffer[length % 64] = static_cast<uint8_t>(c);
        ++length;
        if (length % 64 == 0) {
            Block(buffer.data());
        }
    }
}

Md5::Digest Md5::Finish() {
    // Taken before padding, because Update also counts the padding bytes.
    uint64_t bits = length * 8;
    Update(std::string_view("\x80", 1));
    // Stopping at 56 leaves room for the eight length bytes. A 3-byte input gets 0x80 and 52
    // zeros; a 56-byte input spills into a second block.
    while (length % 64 != 56) {
        // The explicit length matters: a view made from the bare literal would be empty and the
        // loop would not end.
        Update(std::string_view("\0", 1));
    }
    char tail[8];
    for (int i = 0; i < 8; ++i) {
        tail[i] = static_cast<char>((bits >> (8 * i)) & 0xff);
    }
    Update(std::string_view(tail, 8));
    Digest out{};
    for (size_t i = 0; i < 16; ++i) {
        out[i] = static_cast<uint8_t>((state[i / 4] >> (8 * (i % 4))) & 0xff);
    }
    return out;
}

void Md5::Block(const uint8_t* block) {
    uint32_t m[16];
    for (int i = 0; i < 16; ++i) {
        // Words are assembled low byte first, whatever the byte order of the machine.
        m[i] = uint32_t(block[4 * i]) | uint32_t(block[4 * i + 1]) << 8 | uint32_t(block[4 * i + 2]) << 16 |
               uint32_t(block[4 * i + 3]) << 24;
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    const auto& k = Constants();
    for (uint32_t i = 0; i < 64; ++i) {
        uint32_t f = 0;
        uint32_t g = 0;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        // Unsigned addition wraps at 2^32, which the algorithm relies on.
        f += a + k[i] + m[g];
        a = d;
        d = c;
        c = b;
        b += RotateLeft(f, Shifts[i]);
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

}  // namespace Ferlo
