/*
 * Lays text out in three steps, each reading what the one before left in the member buffers. The
 * text first becomes a flat list of characters with glyph, size and advance; that list is then cut
 * into lines held as index ranges; last, the lines are aligned in the rectangle and their inked
 * glyphs get pen positions. The vertical axis points up, so lines are placed from the top with
 * falling baselines.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
// Control characters, the no-break space and the ideographic space count as blank too. Blanks take
// up width but are not drawn, and a line may break after one.
bool IsBlank(char32_t c) {
    return c <= U' ' || c == 0xA0 || c == 0x3000;
}
}  // namespace

// Results are cleared before the early return, so a null font or empty text leaves no glyphs and a
// size of zero.
void TextGenerator::Generate(std::string_view text, const TextSettings& s) {
    chars.clear();
    lines.clear();
    glyphs.clear();
    width = 0;
    height = 0;
    if (!s.font || text.empty()) {
        return;
    }
    CollectChars(text, s);
    BreakLines(s);
    Place(s);
}

void TextGenerator::CollectChars(std::string_view text, const TextSettings& s) {
    float size = s.fontSize * s.sizeScale;
    if (!s.richText || text.find('<') == std::string_view::npos) {
        AppendRun(text, s.bold, size, false, {}, *s.font);
        return;
    }
    for (const TextRun& run : RichText::Parse(text)) {
        // A run without a size of its own takes the base size, which is already scaled.
        float runSize = run.size > 0 ? run.size * s.sizeScale : size;
        AppendRun(run.text, s.bold || run.bold, runSize, run.hasColor, run.color, *s.font);
    }
}

void TextGenerator::AppendRun(std::string_view text, bool bold, float size, bool hasColor, Color color,
                              const Font& font) {
    codePoints.clear();
    AppendUtf8CodePoints(text, codePoints);
    const FontFace& face = font.Face(bold);
    for (size_t i = 0; i < codePoints.size(); ++i) {
        char32_t c = codePoints[i];
        if (c == U'\r') {
            if (i + 1 < codePoints.size() && codePoints[i + 1] == U'\n') {
                continue;  // CR LF is one line break
            }
            // A lone CR breaks the line as well.
            c = U'\n';
        }
        if (c == U'\t') {
            c = U' ';
        }
        int glyph = c == U'\n' ? 0 : face.GlyphIndex(c);
        float advance = c == U'\n' ? 0 : face.Advance(glyph, size);
        if (!chars.empty()) {
            Char& prev = chars.back();
            // Kerning widens or narrows the previous advance, since that moves the pen to this
            // glyph. It also applies across runs, provided face and size are the same.
            if (prev.bold == bold && prev.size == size && prev.codePoint != U'\n' && c != U'\n') {
                prev.advance += face.Kerning(prev.glyph, glyph, size);
            }
        }
        chars.push_back({c, glyph, bold, size, advance, hasColor, color});
    }
}

void TextGenerator::BreakLines(const TextSettings& s) {
    const float maxWidth = s.rect.width;
    const bool wrap = s.wrap && maxWidth > 0;
    // Never so deep that a wrapped line has no room left.
    const float hanging = std::clamp(s.hangingIndent * s.sizeScale, 0.0f, maxWidth / 2);
    size_t lineStart = 0;
    size_t lastSpace = std::string::npos;
    float lineWidth = 0;
    float indent = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const Char& c = chars[i];
        if (c.codePoint == U'\n') {
            EndLine(lineStart, i, indent, s);
            lineStart = i + 1;
            lineWidth = 0;
            indent = 0;
            lastSpace = std::string::npos;
            continue;
        }
        bool blank = IsBlank(c.codePoint);
        // Blanks never force a break and may hang over the edge. Requiring a character already on
        // the line means a glyph wider than the rectangle still gets a line, not an endless run of
        // empty ones.
        if (wrap && !blank && i > lineStart && indent + lineWidth + c.advance > maxWidth) {
            // Breaks after the last blank, or inside the word if there is none. With advances of
            // 10 and a width of 45, "ab cd" overflows at d (40 + 10), so the line ends after the
            // space and c moves down.
            size_t breakAt = lastSpace != std::string::npos ? lastSpace + 1 : i;
            EndLine(lineStart, breakAt, indent, s);
            indent = hanging;
            lineStart = breakAt;
            lastSpace = std::string::npos;
            lineWidth = 0;
            // Characters already passed that move to the new line count towards its width.
            for (size_t k = breakAt; k < i; ++k) {
                lineWidth += chars[k].advance;
            }
        }
        if (blank) {
            lastSpace = i;
        }
        lineWidth += c.advance;
    }
    // Runs even when nothing follows the last line break, so "a" with a trailing line break has
    // two lines.
    EndLine(lineStart, chars.size(), indent, s);
}

// Trailing blanks are left out of the width, so centred and right-aligned lines are placed by
// their ink, but they still count for the line's height.
void TextGenerator::EndLine(size_t begin, size_t end, float indent, const TextSettings& s) {
    size_t inkEnd = end;
    while (inkEnd > begin && IsBlank(chars[inkEnd - 1].codePoint)) {
        --inkEnd;
    }
    Line line{begin, end, 0, 0, 0, indent};
    if (inkEnd > begin) {
        for (size_t k = begin; k + 1 < inkEnd; ++k) {
            line.width += chars[k].advance;
        }
        // The last glyph without the kerning towards a glyph that is not on this line.
        const Char& last = chars[inkEnd - 1];
        line.width += s.font->Face(last.bold).Advance(last.glyph, last.size);
    }
    for (size_t k = begin; k < end; ++k) {
        const FontFace& face = s.font->Face(chars[k].bold);
        line.ascent = std::max(line.ascent, face.Ascent(chars[k].size));
        line.height = std::max(line.height, face.LineHeight(chars[k].size));
    }
    // An empty line has no characters to measure, so it takes the base style's height; otherwise
    // blank lines would collapse.
    if (begin == end) {
        const FontFace& face = s.font->Face(s.bold);
        float size = s.fontSize * s.sizeScale;
        line.ascent = face.Ascent(size);
        line.height = face.LineHeight(size);
    }
    lines.push_back(line);
}

void TextGenerator::Place(const TextSettings& s) {
    float total = 0;
    size_t keep = 0;
    for (const Line& line : lines) {
        float next = total + line.height * s.lineSpacing;
        // Stops at the first line that does not fit whole: three lines of 20 in a height of 50
        // keep two, and the total is 40.
        if (s.truncate && next > s.rect.height + 0.001f) {
            break;
        }
        total = next;
        ++keep;
    }
    lines.resize(keep);
    height = total;
    for (const Line& line : lines) {
        width = std::max(width, line.indent + line.width);
    }

    float hx = HorizontalFraction(s.alignment);
    float vy = VerticalFraction(s.alignment);
    // The spare height is shared out by the alignment: 40 of text in the middle of 100 starts at
    // 40 + 60 * 0.5 = 70 above the bottom. Text taller than the rectangle makes the spare negative
    // and sticks out at both ends when centred.
    float top = s.rect.YMin() + total + (s.rect.height - total) * vy;
    for (const Line& line : lines) {
        // Only the room right of the indent is shared: width 200, indent 20 and a line of 120,
        // centred, start at 20 + 60 * 0.5 = 50.
        float x = s.rect.XMin() + line.indent + (s.rect.width - line.indent - line.width) * hx;
        float baseline = top - line.ascent;
        for (size_t k = line.begin; k < line.end; ++k) {
            const Char& c = chars[k];
            if (!IsBlank(c.codePoint)) {
                glyphs.push_back({c.glyph, c.bold, c.size, x, baseline, c.hasColor, c.color, int(k)});
            }
            x += c.advance;
        }
        // Line spacing scales the step between lines but not the ascent, so the first baseline
        // keeps its distance from the top of the block.
        top -= line.height * s.lineSpacing;
    }
}

}  // namespace engine
