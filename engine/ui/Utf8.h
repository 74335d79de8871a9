#pragma once

#include <string>
#include <string_view>

namespace engine {

// Appends the code points of UTF-8 text; malformed bytes become U+FFFD.
void AppendUtf8CodePoints(std::string_view text, std::u32string& out);

}  // namespace engine
