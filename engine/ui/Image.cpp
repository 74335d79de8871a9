/*
 * Builds the mesh of a picture: one quad, one quad with part cut off, or up to nine for a sprite
 * with borders. OnPopulateMesh finds the sprite's normalised texture rectangle and the local
 * rectangle to draw, then chooses by type; a sliced image without borders falls through to the
 * single quad. Setters mark the mesh dirty, and SetSprite also marks the transform for layout when
 * the natural size changes, because the preferred size comes from it.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/LayoutQueue.h"

namespace engine {

void Image::SetSprite(Sprite value) {
    if (sprite == value) {
        return;
    }
    // Compared before the move below overwrites the old sprite.
    bool sizeChanged = value.Size() != sprite.Size();
    sprite = std::move(value);
    if (sizeChanged) {
        GetScene().Service<LayoutQueue>().Mark(Transform());
    }
    SetVerticesDirty();
}

void Image::SetTexture(TexturePtr texture) {
    // Starts from a fresh Sprite, so borders set on the previous one do not carry over.
    Sprite s;
    s.texture = std::move(texture);
    SetSprite(std::move(s));
}

void Image::SetType(Type value) {
    type = value;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    preserveAspect = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod value) {
    fillMethod = value;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    // Clamped before the comparison, so passing 1.5 to an image already at 1 causes no rebuild.
    value = Mathf::Clamp01(value);
    if (fillAmount == value) {
        return;
    }
    fillAmount = value;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int value) {
    fillOrigin = value;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
    // The lower bound keeps PopulateSliced from dividing borders by zero or a negative number.
    pixelsPerUnitMultiplier = std::max(0.01f, value);
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    Vector2 size = NaturalSize();
    if (size.x > 0 && size.y > 0) {
        Transform().SetSizeDelta(size);
    }
}

Rect Image::DrawRect() const {
    Rect r = Transform().GetRect();
    Vector2 natural = NaturalSize();
    // Also guards the divisions below against empty pictures and empty rectangles.
    if (!preserveAspect || natural.x <= 0 || natural.y <= 0 || r.width <= 0 || r.height <= 0) {
        return r;
    }
    float aspect = natural.x / natural.y;
    Vector2 pivot = Transform().Pivot();
    // The rectangle is too wide, so the width shrinks and the pivot shares out the spare room: a
    // square picture in 200 x 100 becomes 100 wide and moves right by 50 with pivot 0.5, or by 0
    // with pivot 0.
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = r.width / aspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

// position is local (y up); uv is normalised with v down, so the quad's top edge samples uv.y.
void Image::AddQuad(VertexHelper& vh, Rect p, Rect uv) const {
    Color32 c = VertexColor();
    // Triangle indices count from here, since a sliced image adds several quads to one mesh.
    int first = vh.CurrentVertCount();
    vh.AddVert({p.XMin(), p.YMin()}, c, {uv.XMin(), uv.YMax()});
    vh.AddVert({p.XMin(), p.YMax()}, c, {uv.XMin(), uv.YMin()});
    vh.AddVert({p.XMax(), p.YMax()}, c, {uv.XMax(), uv.YMin()});
    vh.AddVert({p.XMax(), p.YMin()}, c, {uv.XMax(), uv.YMax()});
    vh.AddTriangle(first, first + 1, first + 2);
    vh.AddTriangle(first + 2, first + 3, first);
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    Rect uv{0, 0, 1, 1};
    if (sprite.texture) {
        Rect px = sprite.PixelRect();
        float w = float(sprite.texture->Width());
        float h = float(sprite.texture->Height());
        uv = {px.x / w, px.y / h, px.width / w, px.height / h};
    }
    Rect r = DrawRect();
    if (type == Type::Sliced && sprite.HasBorder()) {
        PopulateSliced(vh, r, uv);
        return;
    }
    if (type == Type::Filled) {
        if (fillAmount <= 0) {
            // Leaves the mesh empty, so nothing is drawn.
            return;
        }
        // Any origin other than 1 fills from the left or bottom.
        bool fromFar = fillOrigin == 1;
        if (fillMethod == FillMethod::Horizontal) {
            // This is the part cut off, not the part kept: width 200 at fill 0.25 gives 150,
            // leaving 50. The texture rectangle loses the same share, so the picture is cropped
            // and not squeezed.
            float keep = r.width * (1 - fillAmount);
            float keepUv = uv.width * (1 - fillAmount);
            r.width -= keep;
            uv.width -= keepUv;
            if (fromFar) {
                r.x += keep;
                uv.x += keepUv;
            }
        } else {
            float keep = r.height * (1 - fillAmount);
            float keepUv = uv.height * (1 - fillAmount);
            r.height -= keep;
            uv.height -= keepUv;
            if (fromFar) {
                r.y += keep;  // local y up, texture v down: the top is kept
            } else {
                // Filling from the bottom drops the top of the picture, which is where v starts.
                uv.y += keepUv;
            }
        }
    }
    AddQuad(vh, r, uv);
}

void Image::PopulateSliced(VertexHelper& vh, const Rect& r, const Rect& uv) const {
    float texW = float(sprite.texture->Width());
    float texH = float(sprite.texture->Height());
    // Borders in local units, shrunk together when the rectangle is smaller than both corners.
    float left = sprite.borderLeft / pixelsPerUnitMultiplier;
    float right = sprite.borderRight / pixelsPerUnitMultiplier;
    float bottom = sprite.borderBottom / pixelsPerUnitMultiplier;
    float top = sprite.borderTop / pixelsPerUnitMultiplier;
    if (left + right > r.width && left + right > 0) {
        // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, which leaves the
        // middle column no width.
        float s = r.width / (left + right);
        left *= s;
        right *= s;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        float s = r.height / (bottom + top);
        bottom *= s;
        top *= s;
    }
    const float xs[4] = {r.XMin(), r.XMin() + left, r.XMax() - right, r.XMax()};
    const float ys[4] = {r.YMin(), r.YMin() + bottom, r.YMax() - top, r.YMax()};
    // Texture cuts use the full border pixels, whatever the multiplier or shrinking did to the
    // local borders, so a shrunken corner still shows the whole corner of the picture.
    const float us[4] = {uv.XMin(), uv.XMin() + sprite.borderLeft / texW,
                         uv.XMax() - sprite.borderRight / texW, uv.XMax()};
    // v runs down the texture: the local bottom row samples the sprite's lower edge.
    const float vs[4] = {uv.YMax(), uv.YMax() - sprite.borderBottom / texH,
                         uv.YMin() + sprite.borderTop / texH, uv.YMin()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Rect p{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // Skips cells with no area, such as the edge of a side without a border or a middle
            // squeezed to nothing.
            if (p.width <= 0 || p.height <= 0) {
                continue;
            }
            // vs falls as row rises, so the cell's smaller v is at row + 1; starting there keeps
            // the height positive, as AddQuad expects.
            Rect t{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            AddQuad(vh, p, t);
        }
    }
}

}  // namespace engine
