#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;

// How a text is to be laid out.
struct TextSettings {
    const Font* font = nullptr;
    float fontSize = 14;
    // Multiplies every size, including rich-text sizes (best fit shrinks a text this way).
    float sizeScale = 1;
    bool bold = false;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // break lines wider than the rectangle at spaces (or inside a word longer than a line)
    bool truncate = false;  // drop lines that do not fit entirely in the rectangle's height
    float lineSpacing = 1;
    // How far in the lines a paragraph wraps onto start (in the text's units, scaled with its sizes), so a
    // numbered entry's continuation stands clear of its number.
    float hangingIndent = 0;
    Rect rect;  // local rectangle the text is placed in
};

// A glyph to draw: its pen position on the baseline, in the rectangle's local space (y up).
struct PlacedGlyph {
    int glyph = 0;
    bool bold = false;
    float size = 0;
    float x = 0;
    float baseline = 0;
    bool hasColor = false;
    Color color;
    int charIndex = 0;  // index among the text's characters (markup excluded, CR LF counted once)
};

// Lays text out in lines with real font metrics. Only glyphs with ink are placed (no spaces, no line
// breaks). Reusable: keeps its buffers between runs.
class TextGenerator {
  public:
    void Generate(std::string_view text, const TextSettings& settings);

    const std::vector<PlacedGlyph>& Glyphs() const { return glyphs; }
    // The widest line and the height of all lines (after truncation).
    float Width() const { return width; }
    float Height() const { return height; }
    int LineCount() const { return int(lines.size()); }

  private:
    struct Char {
        char32_t codePoint;
        int glyph;
        bool bold;
        float size;
        float advance;
        bool hasColor;
        Color color;
    };
    struct Line {
        size_t begin;
        size_t end;
        float width;
        float ascent;
        float height;
        float indent;
    };

    void CollectChars(std::string_view text, const TextSettings& s);
    void AppendRun(std::string_view text, bool bold, float size, bool hasColor, Color color,
                   const Font& font);
    void BreakLines(const TextSettings& s);
    void EndLine(size_t begin, size_t end, float indent, const TextSettings& s);
    void Place(const TextSettings& s);

    std::u32string codePoints;
    std::vector<Char> chars;
    std::vector<Line> lines;
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
    float height = 0;
};

}  // namespace engine
