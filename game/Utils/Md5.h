#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Ferlo {

// The MD5 message digest (RFC 1321) of a byte string.
class Md5 {
  public:
    using Digest = std::array<uint8_t, 16>;

    static Digest Hash(std::string_view bytes);

  private:
    Md5() = default;
    void Update(std::string_view bytes);
    Digest Finish();
    void Block(const uint8_t* block);

    std::array<uint32_t, 4> state{0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
    std::array<uint8_t, 64> buffer{};
    uint64_t length = 0;  // bytes so far
};

}  // namespace Ferlo
