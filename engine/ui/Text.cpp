/*
 * Turns a string and its style into a mesh of textured quads and into the preferred sizes that
 * layout asks for. Setters store a value and go through Changed, which marks the layout and
 * vertices dirty and, where sizes may differ, queues a new layout pass. Two generators do the
 * work: one only measures, so asking for a preferred size never disturbs the glyphs placed for
 * drawing by the other. OnPopulateMesh lays out again only when needed, then fetches the glyphs
 * from the font's atlas and records the atlas generation, which MeshStale later compares.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/LayoutQueue.h"

namespace engine {

// Alignment, vertical overflow and best fit pass false: preferred sizes are measured at the set
// font size without truncation, so none of the three can alter them. The placed glyphs still
// change, hence the dirty layout in both cases.
void Text::Changed(bool layoutChanged) {
    layoutDirty = true;
    if (layoutChanged) {
        preferredWidth = -1;
        preferredHeight = -1;
        GetScene().Service<LayoutQueue>().Mark(Transform());
    }
    SetVerticesDirty();
}

void Text::SetText(std::string value) {
    if (text == value) {
        return;
    }
    text = std::move(value);
    Changed(true);
}

// Looks the default font up once and keeps it, which is why the field is mutable. The result can
// still be null, and drawing then adds nothing.
const FontPtr& Text::GetFont() const {
    if (!font) {
        font = GetScene().Service<FontLibrary>().Default();
    }
    return font;
}

void Text::SetFont(FontPtr value) {
    if (font == value) {
        return;
    }
    font = std::move(value);
    Changed(true);
}

void Text::SetFontSize(int value) {
    if (fontSize == value) {
        return;
    }
    fontSize = value;
    Changed(true);
}

void Text::SetFontStyle(FontStyle value) {
    if (fontStyle == value) {
        return;
    }
    fontStyle = value;
    Changed(true);
}

void Text::SetAlignment(TextAnchor value) {
    if (alignment == value) {
        return;
    }
    alignment = value;
    Changed(false);
}

void Text::SetHorizontalOverflow(HorizontalWrapMode value) {
    if (horizontalOverflow == value) {
        return;
    }
    horizontalOverflow = value;
    Changed(true);
}

void Text::SetVerticalOverflow(VerticalWrapMode value) {
    if (verticalOverflow == value) {
        return;
    }
    verticalOverflow = value;
    Changed(false);
}

void Text::SetLineSpacing(float value) {
    if (lineSpacing == value) {
        return;
    }
    lineSpacing = value;
    Changed(true);
}

void Text::SetHangingIndent(float value) {
    if (hangingIndent == value) {
        return;
    }
    hangingIndent = value;
    Changed(true);
}

void Text::SetSupportRichText(bool value) {
    if (richText == value) {
        return;
    }
    richText = value;
    Changed(true);
}

void Text::SetResizeTextForBestFit(bool value) {
    if (bestFit == value) {
        return;
    }
    bestFit = value;
    Changed(false);
}

// The range is not checked here: BestFitScale ignores one whose maximum is below its minimum and
// raises the minimum to at least 1.
void Text::SetResizeTextSizes(int minSize, int maxSize) {
    bestFitMin = minSize;
    bestFitMax = maxSize;
    Changed(false);
}

const Texture* Text::MainTexture() const {
    const FontPtr& f = GetFont();
    return f ? f->Atlas().GetTexture().get() : nullptr;
}

TextSettings Text::Settings(const Rect& rect, float sizeScale) const {
    TextSettings s;
    s.font = GetFont().get();
    s.fontSize = float(fontSize);
    // Best fit goes in as a factor beside the unchanged font size, so sizes set by markup shrink
    // in proportion: at 0.5, a run marked 60 is laid out at 30.
    s.sizeScale = sizeScale;
    s.bold = fontStyle == FontStyle::Bold;
    s.richText = richText;
    s.alignment = alignment;
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    s.lineSpacing = lineSpacing;
    s.hangingIndent = hangingIndent;
    s.rect = rect;
    return s;
}

float Text::PreferredWidth() const {
    if (preferredWidth < 0) {
        TextSettings s = Settings(Transform().GetRect(), 1);
        // Without wrapping the rectangle has no influence on the width, so the cache needs no key
        // besides the -1 that Changed sets.
        s.wrap = false;
        s.truncate = false;
        measure.Generate(text, s);
        preferredWidth = measure.Width();
    }
    return preferredWidth;
}

float Text::PreferredHeight() const {
    const Rect& rect = Transform().GetRect();
    // Wrapping makes the height depend on the width, so a resized rectangle measures again even
    // though no setter ran.
    if (preferredHeight < 0 || preferredHeightForWidth != rect.width) {
        TextSettings s = Settings(rect, 1);
        s.truncate = false;
        measure.Generate(text, s);
        preferredHeight = measure.Height();
        preferredHeightForWidth = rect.width;
    }
    return preferredHeight;
}

// Binary search over whole sizes, returned as a factor of the font size: with font size 40 and 20
// the largest size that fits, the result is 0.5.
float Text::BestFitScale(const Rect& rect) const {
    if (!bestFit || fontSize <= 0 || bestFitMax < bestFitMin) {
        return 1;
    }
    auto fits = [&](int size) {
        TextSettings s = Settings(rect, float(size) / float(fontSize));
        // Truncation would drop the lines that do not fit and make every size seem to fit. The
        // width counts only without wrapping.
        s.truncate = false;
        measure.Generate(text, s);
        return measure.Height() <= rect.height + 0.001f && (s.wrap || measure.Width() <= rect.width + 0.001f);
    };
    int lo = std::max(1, bestFitMin);
    int hi = bestFitMax;
    // When even the smallest size is too big it is used anyway, and the text may overflow.
    if (!fits(lo)) {
        return float(lo) / float(fontSize);
    }
    while (lo < hi) {
        // Rounds up so the range always shrinks: with lo 20 and hi 21, rounding down would try 20
        // again and never end once it fits.
        int mid = (lo + hi + 1) / 2;
        if (fits(mid)) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return float(lo) / float(fontSize);
}

float Text::CanvasScale() const {
    const Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1;
}

float Text::SmallestDrawnSize() const {
    float smallest = 0;
    for (const PlacedGlyph& g : layout.Glyphs()) {
        smallest = smallest == 0 ? g.size : std::min(smallest, g.size);
    }
    return smallest;
}

bool Text::MeshStale() const {
    // Tests the field rather than GetFont, so a text that has not needed a font yet does not fetch
    // one here.
    return font && font->Atlas().Generation() != builtAtlasGeneration;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    const FontPtr& f = GetFont();
    if (!f) {
        return;
    }
    const Rect& rect = Transform().GetRect();
    // The rectangle can change without any setter being called, so it is compared as well. A
    // colour change alone reuses the placed glyphs.
    if (layoutDirty || rect != layoutRect) {
        layout.Generate(text, Settings(rect, BestFitScale(rect)));
        layoutDirty = false;
        layoutRect = rect;
    }
    const float rasterScale = CanvasScale();

    // Rasterise everything first: a new glyph may grow the atlas, which changes every normalised coordinate.
    atlasGlyphs.clear();
    for (const PlacedGlyph& g : layout.Glyphs()) {
        // These pointers are held while further glyphs are requested, so the font must keep
        // earlier entries in place. Only the raster size includes the canvas scale; positions stay
        // in text units.
        atlasGlyphs.push_back(&f->Glyph(g.bold, g.glyph, g.size * rasterScale));
    }
    // Read after the last glyph request, so that it matches the page size used for the coordinates
    // below.
    builtAtlasGeneration = f->Atlas().Generation();
    const Texture& atlas = *f->Atlas().GetTexture();
    const float invW = 1.0f / float(atlas.Width());
    const float invH = 1.0f / float(atlas.Height());

    const engine::Color base = Color();
    const Color32 baseColor = VertexColor();
    for (size_t i = 0; i < atlasGlyphs.size(); ++i) {
        const PlacedGlyph& g = layout.Glyphs()[i];
        const AtlasGlyph& a = *atlasGlyphs[i];
        if (a.width == 0) {
            continue;
        }
        // Text units per bitmap pixel: a glyph of size 20 rasterised at 40 gives 0.5, so a bitmap
        // 24 pixels wide covers 12 units.
        float k = g.size / float(a.rasterSize);
        float left = g.x + a.left * k;
        float right = left + float(a.width) * k;
        // The bitmap's top offset counts downwards while y runs up, hence the subtraction: an
        // offset of -30 at 0.5 puts the top edge 15 above the baseline.
        float top = g.baseline - a.top * k;
        float bottom = top - float(a.height) * k;
        float u0 = float(a.x) * invW;
        float u1 = float(a.x + a.width) * invW;
        float v0 = float(a.y) * invH;
        float v1 = float(a.y + a.height) * invH;
        // A colour from markup replaces the text's own, but its alpha is still multiplied by the
        // text's, so fading the text fades those glyphs too.
        Color32 c = g.hasColor ? Color32::From(g.color.WithAlpha(g.color.a * base.a)) : baseColor;
        int first = vh.CurrentVertCount();
        vh.AddVert({left, top}, c, {u0, v0});
        vh.AddVert({right, top}, c, {u1, v0});
        vh.AddVert({right, bottom}, c, {u1, v1});
        vh.AddVert({right, bottom}, c, {u1, v1});
        vh.AddVert({left, bottom}, c, {u0, v1});
        vh.AddVert({left, top}, c, {u0, v0});
        vh.AddTriangle(first, first + 1, first + 2);
        vh.AddTriangle(first + 3, first + 4, first + 5);
    }
}

}  // namespace engine
