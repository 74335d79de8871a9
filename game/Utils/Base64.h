#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Ferlo {

// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks).
class Base64 {
  public:
    static std::string Encode(std::string_view bytes);
    // Nothing for text that is not canonical-length, padded Base64 of the standard alphabet.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace Ferlo
