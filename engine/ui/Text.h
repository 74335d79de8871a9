#pragma once

#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

// A text graphic: one quad per glyph with ink, six vertices each in triangle-stream order top-left,
// top-right, bottom-right, bottom-right, bottom-left, top-left, so a subclass can read the stream and move
// whole glyphs. Lays out in its rectangle with real font metrics (rich text, wrapping, alignment, line
// spacing, optional best fit) and reports its preferred size to layout. Without a font it uses the scene's
// default font. Glyphs are rasterised for the canvas's scale factor, so they stay sharp on any display.
class Text : public Graphic, public ILayoutElement {
  public:
    enum class FontStyle { Normal, Bold };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    // The font set, or the scene's default font once the text has been measured or drawn.
    const FontPtr& GetFont() const;
    void SetFont(FontPtr value);
    int FontSize() const { return fontSize; }
    void SetFontSize(int value);
    FontStyle GetFontStyle() const { return fontStyle; }
    void SetFontStyle(FontStyle value);
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value);
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode value);
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode value);
    float LineSpacing() const { return lineSpacing; }
    // How far in the lines a paragraph wraps onto start, in the text's units (0: flush with the first).
    float HangingIndent() const { return hangingIndent; }
    void SetHangingIndent(float value);
    void SetLineSpacing(float value);
    bool SupportRichText() const { return richText; }
    void SetSupportRichText(bool value);
    // Best fit: the largest whole size in [min, max] at which the text fits its rectangle.
    bool ResizeTextForBestFit() const { return bestFit; }
    void SetResizeTextForBestFit(bool value);
    int ResizeTextMinSize() const { return bestFitMin; }
    int ResizeTextMaxSize() const { return bestFitMax; }
    void SetResizeTextSizes(int minSize, int maxSize);

    const Texture* MainTexture() const override;
    // The smallest size a glyph of it was last drawn at (after best fit and size markup), in its canvas's
    // units; 0 before it is first drawn or with nothing to draw. What a reader's eye gets of it.
    float SmallestDrawnSize() const;
    // Unwrapped width of the widest line; height of the lines wrapped at the current width.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    bool MeshStale() const override;

  private:
    // layoutChanged: the change may alter the preferred size.
    void Changed(bool layoutChanged);
    TextSettings Settings(const Rect& rect, float sizeScale) const;
    float BestFitScale(const Rect& rect) const;
    float CanvasScale() const;

    std::string text;
    mutable FontPtr font;
    int fontSize = 40;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    float lineSpacing = 1;
    float hangingIndent = 0;
    bool richText = true;
    bool bestFit = false;
    int bestFitMin = 10;
    int bestFitMax = 40;

    mutable TextGenerator measure;  // preferred sizes
    TextGenerator layout;           // the mesh; kept while only the colour changes
    bool layoutDirty = true;
    Rect layoutRect;
    mutable float preferredWidth = -1;  // cached; -1 = stale
    mutable float preferredHeight = -1;
    mutable float preferredHeightForWidth = -1;
    uint64_t builtAtlasGeneration = 0;
    std::vector<const AtlasGlyph*> atlasGlyphs;
};

}  // namespace engine
