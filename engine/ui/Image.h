#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A picture in a rectangle, tinted by the graphic colour; without a picture, a plain rectangle of that
// colour.
//   Simple  the picture stretched over the rectangle (or, with preserveAspect, fitted inside it, centred)
//   Sliced  nine-slice: corners keep their size, edges and centre stretch (rounded panels)
//   Filled  only fillAmount of the picture, cut along one axis from the fill origin (progress bars)
// Its preferred size is the picture's natural size.
class Image : public Graphic, public ILayoutElement {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    void SetTexture(TexturePtr texture);
    Type GetType() const { return type; }
    void SetType(Type value);
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value);
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value);
    // 0..1 of the picture shown by a filled image.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    // 0 fills from the left (bottom), 1 from the right (top).
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value);
    // Sliced borders are drawn at border pixels / multiplier reference units.
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);

    Vector2 NaturalSize() const { return sprite.Size(); }
    // Sizes the rectangle to the natural size.
    void SetNativeSize();

    const Texture* MainTexture() const override { return sprite.texture.get(); }
    float PreferredWidth() const override { return NaturalSize().x; }
    float PreferredHeight() const override { return NaturalSize().y; }

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    Rect DrawRect() const;
    void AddQuad(VertexHelper& vh, Rect position, Rect uv) const;
    void PopulateSliced(VertexHelper& vh, const Rect& r, const Rect& uv) const;

    Sprite sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    int fillOrigin = 0;
    float pixelsPerUnitMultiplier = 1;
};

}  // namespace engine
