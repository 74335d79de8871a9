/*
 * Lets the base text build its glyphs as usual, then moves each glyph's six vertices onto the
 * circle and hands the mesh back. Only x and y change, so texture coordinates and colours survive.
 */
#include "game/Manager/LevelLetterPreview.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Utf8.h"
#include "game/Utils/Vector2Extension.h"

namespace Ferlo {

namespace {

constexpr size_t VerticesPerGlyph = 6;

}  // namespace

void LevelLetterPreview::SetRadius(float value) {
    if (radius != value) {
        radius = value;
        SetVerticesDirty();
    }
}

void LevelLetterPreview::OnPopulateMesh(engine::VertexHelper& vh) {
    Text::OnPopulateMesh(vh);
    vh.GetUIVertexStream(stream);
    // The helper is emptied because the moved vertices are added afresh below; keeping the old
    // ones would draw the text twice.
    vh.Clear();
    if (stream.empty()) {
        return;
    }
    codePoints.clear();
    // Counting code points, not bytes, gives a multi-byte letter one place on the circle.
    engine::AppendUtf8CodePoints(GetText(), codePoints);
    const float step = 360.0f / float(std::max<size_t>(codePoints.size(), 1));
    // Each glyph is a quad in stream order: top-left, top-right, bottom-right, bottom-right, bottom-left,
    // top-left.
    for (size_t k = 0; (k + 1) * VerticesPerGlyph <= stream.size(); ++k) {
        engine::UIVertex* glyph = &stream[k * VerticesPerGlyph];
        // With four letters the step is 90 degrees, so at radius 50 glyph 1 is centred at (-50,
        // 0).
        const engine::Vector2 c = Vector2Extension::Rotate({0, 1}, step * float(k)) * radius;
        const float hw = std::abs(glyph[0].position.x - glyph[1].position.x) / 2;
        const float hh = std::abs(glyph[0].position.y - glyph[2].position.y) / 2;
        const engine::Vector2 corners[VerticesPerGlyph] = {{c.x - hw, c.y + hh}, {c.x + hw, c.y + hh},
                                                           {c.x + hw, c.y - hh}, {c.x + hw, c.y - hh},
                                                           {c.x - hw, c.y - hh}, {c.x - hw, c.y + hh}};
        for (size_t v = 0; v < VerticesPerGlyph; ++v) {
            glyph[v].position.x = corners[v].x;
            glyph[v].position.y = corners[v].y;
        }
    }
    vh.AddUIVertexTriangleStream(stream);
}

}  // namespace Ferlo
