/*
 * Decodes UTF-8 by reading a sequence length from each lead byte and folding the continuation
 * bytes into one code point.
 */
#include "engine/ui/Utf8.h"

namespace engine {

void AppendUtf8CodePoints(std::string_view text, std::u32string& out) {
    constexpr char32_t Replacement = 0xFFFD;
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        // Also catches a sequence cut off by the end of the text, before the loop below could read
        // past it.
        if (extra < 0 || i + size_t(extra) >= text.size()) {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead: E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
        char32_t cp = extra == 0 ? lead : char32_t(lead & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + size_t(k)]);
            if ((next & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!ok) {
            out.push_back(Replacement);
            // Steps over the lead only, so the byte that broke the sequence is decoded afresh.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
}

}  // namespace engine
