/*
 * Enciphers and deciphers with XXTEA, working in place on 32-bit words. EncryptBytes packs the
 * text into words, appends its byte length, enciphers the lot and unpacks it to bytes;
 * DecryptBytes runs that path backwards and returns text only if the recovered length is
 * plausible. Both derive the key through MakeKey, so both sides must pass the same key text.
 */
#include "game/Utils/Xxtea.h"

#include <vector>

namespace Ferlo {

namespace {

constexpr std::uint32_t Delta = 0x9E3779B9u;

std::uint32_t Mix(std::uint32_t y, std::uint32_t z, std::uint32_t sum, std::uint32_t p, std::uint32_t e,
                  const Xxtea::Key& key) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

std::vector<std::uint32_t> ToWords(std::string_view bytes) {
    std::vector<std::uint32_t> words((bytes.size() + 3) / 4, 0);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Without the unsigned char step, a byte such as 0xFF could sign-extend over its
        // neighbours. Byte 5 goes to word 1, shifted by 8.
        words[i / 4] |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * (i % 4));
    }
    return words;
}

std::string ToBytes(const std::vector<std::uint32_t>& words, std::size_t length) {
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i) {
        bytes[i] = static_cast<char>((words[i / 4] >> (8 * (i % 4))) & 0xFFu);
    }
    return bytes;
}

}  // namespace

void Xxtea::EncryptWords(std::span<std::uint32_t> v, const Key& key) {
    const std::size_t n = v.size();
    if (n < 2) {
        return;
    }
    // Short blocks get more rounds: 2 words take 32, 10 take 11, more than 52 take 6.
    std::uint32_t rounds = 6 + 52 / static_cast<std::uint32_t>(n);
    std::uint32_t sum = 0;
    std::uint32_t z = v[n - 1];
    while (rounds-- > 0) {
        sum += Delta;
        const std::uint32_t e = (sum >> 2) & 3;
        std::uint32_t p = 0;
        for (; p < n - 1; ++p) {
            const std::uint32_t y = v[p + 1];
            z = v[p] += Mix(y, z, sum, p, e, key);
        }
        const std::uint32_t y = v[0];
        z = v[n - 1] += Mix(y, z, sum, p, e, key);
    }
}

void Xxtea::DecryptWords(std::span<std::uint32_t> v, const Key& key) {
    const std::size_t n = v.size();
    if (n < 2) {
        return;
    }
    std::uint32_t rounds = 6 + 52 / static_cast<std::uint32_t>(n);
    // Wraps modulo 2^32 just as the repeated additions do, giving the sum of the last enciphering
    // round.
    std::uint32_t sum = rounds * Delta;
    std::uint32_t y = v[0];
    while (rounds-- > 0) {
        const std::uint32_t e = (sum >> 2) & 3;
        std::uint32_t p = static_cast<std::uint32_t>(n - 1);
        // Back to front, so each word is restored with the neighbours it was enciphered with: the
        // left one still enciphered, the right one already restored.
        for (; p > 0; --p) {
            const std::uint32_t z = v[p - 1];
            y = v[p] -= Mix(y, z, sum, p, e, key);
        }
        const std::uint32_t z = v[n - 1];
        y = v[0] -= Mix(y, z, sum, p, e, key);
        sum -= Delta;
    }
}

Xxtea::Key Xxtea::MakeKey(std::string_view keyText) {
    std::string bytes(keyText.substr(0, 16));
    bytes.resize(16, '\0');
    const auto words = ToWords(bytes);
    return {words[0], words[1], words[2], words[3]};
}

std::string Xxtea::EncryptBytes(std::string_view plain, std::string_view keyText) {
    if (plain.empty()) {
        return {};
    }
    auto words = ToWords(plain);
    words.push_back(static_cast<std::uint32_t>(plain.size()));
    EncryptWords(words, MakeKey(keyText));
    return ToBytes(words, words.size() * 4);
}

std::optional<std::string> Xxtea::DecryptBytes(std::string_view cipher, std::string_view keyText) {
    if (cipher.empty()) {
        return std::string();
    }
    auto words = ToWords(cipher);
    DecryptWords(words, MakeKey(keyText));
    // With m words, m - 1 carry data: the recorded length must fit in them and leave less than a word unused.
    const std::size_t capacity = 4 * (words.size() - 1);
    const std::size_t length = words.back();
    // "hello" makes 2 data words, so capacity is 8 and lengths 5 to 8 pass; 4 would have needed
    // only one word.
    if (length > capacity || length + 3 < capacity) {
        return std::nullopt;
    }
    return ToBytes(words, length);
}

}  // namespace Ferlo
