#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DrawData.h"
#include "engine/core/Math.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Texture;

// Base of everything a canvas draws. A graphic builds its mesh in its own local space (OnPopulateMesh) and
// keeps it until something marks it dirty; the canvas renderer rebuilds dirty meshes once per frame, after
// layout, and draws them in hierarchy order. Vertex colours carry the graphic colour; the renderer multiplies
// in the canvas-group alpha.
//
// Note for subclasses: inside this class hierarchy `Color` names the member function, so write the type as
// `engine::Color`.
class Graphic : public Component {
  public:
    engine::Color Color() const { return color; }
    void SetColor(engine::Color value);
    // A multiplier applied on top of the colour when drawing (a button's pressed or disabled look). Kept
    // apart from Color() so tweens and scene code that read or animate the colour never see the state tint.
    engine::Color Tint() const { return tint; }
    void SetTint(engine::Color value);
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    // What the mesh samples; null draws untextured (plain vertex colour).
    virtual const Texture* MainTexture() const { return nullptr; }

    // The mesh changed: rebuild it before the next draw.
    void SetVerticesDirty();
    bool VerticesDirty() const { return dirty; }
    // Rebuilds the mesh now if it is dirty or out of date.
    void RebuildIfDirty();
    // The current mesh, in local space.
    const VertexHelper& Mesh() const { return mesh; }
    // Bumped by every rebuild.
    uint64_t MeshVersion() const { return meshVersion; }

    // Whether a screen point falls on this graphic; the rectangle by default.
    virtual bool Raycast(Vector2 screen) const;

  protected:
    // Fills the mesh; the default is the rectangle in the graphic colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // True when the mesh no longer matches what it was built from although nobody marked it dirty (a text
    // whose glyph atlas was resized).
    virtual bool MeshStale() const { return false; }
    Color32 VertexColor() const { return Color32::From(color * tint); }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

  private:
    friend class CanvasRenderer;

    // The mesh in window pixels as last drawn, kept while nothing it depends on changed.
    struct DrawCache {
        std::vector<DrawVertex> vertices;
        uint64_t transformVersion = 0;
        uint64_t meshVersion = 0;
        float alpha = -1;
        int displayHeight = -1;
        uint32_t textureId = 0;  // the texture the coordinates were mapped for
        int pageHeight = -1;     // and the height of its atlas page then (0: not on a page)
    };

    engine::Color color;
    engine::Color tint{1, 1, 1, 1};
    bool raycastTarget = true;
    bool dirty = true;
    uint64_t meshVersion = 0;
    VertexHelper mesh;
    DrawCache drawCache;
};

}  // namespace engine
