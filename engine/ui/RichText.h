#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A stretch of text in one style.
struct TextRun {
    std::string text;  // UTF-8
    bool bold = false;
    float size = 0;  // 0: the text's own size
    bool hasColor = false;
    Color color;

    bool operator==(const TextRun&) const = default;
};

// The markup texts understand: <b>…</b>, <size=N>…</size>, <color=#RRGGBB>…</color> with 6 or 8 hex digits,
// the value optionally in single or double quotes. Tags nest; a closing tag ends the innermost open tag of
// its kind; a tag left open runs to the end. Anything that is not a well-formed tag (an unknown name, a bad
// value, a closing tag with nothing open) stays in the text as it was written. Between <noparse> and the
// next </noparse> nothing is a tag: that is how text from outside (a dictionary's reply) is shown as the
// text it is, whatever it holds.
class RichText {
  public:
    static std::vector<TextRun> Parse(std::string_view markup);
    // Markup that shows `text` exactly as written, in the style around it (text without a '<' is its own).
    static std::string Escape(std::string_view text);

  private:
    struct Style;
    static bool ApplyTag(std::string_view tag, Style& style);
};

}  // namespace engine
