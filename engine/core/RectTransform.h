#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

// The rectangle transform every object carries. Anchors are fractions of the parent's rectangle; the pivot is
// a fraction of the object's own rectangle; the anchored position is the pivot's offset from the anchor
// reference point; the size delta is what the size adds to the anchors' span. World space of an overlay
// canvas is screen pixels (origin bottom left), so "world" and "screen" positions are the same here.
class RectTransform : public Object {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    explicit RectTransform(GameObject& owner);

    GameObject& GetGameObject() const { return *owner; }
    RectTransform* Parent() const;

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // Stretch to fill the parent exactly (anchors 0..1, no offsets).
    void Stretch();

    Vector2 OffsetMin() const { return anchoredPosition - sizeDelta.Scale(pivot); }
    Vector2 OffsetMax() const { return anchoredPosition + sizeDelta.Scale(Vector2{1, 1} - pivot); }
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Keeps the anchors and sets the size along one axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, `inset` from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in local space (relative to the pivot): x, y = -pivot * size.
    const Rect& GetRect() const { return rect; }
    float Width() const { return rect.width; }
    float Height() const { return rect.height; }

    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 v);
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 v);
    float LocalEulerZ() const { return localEulerZ; }
    void SetLocalEulerZ(float degrees);
    float LocalPositionZ() const { return localPositionZ; }

    // World (screen) placement of the pivot.
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Vector2 LossyScale() const;
    const Matrix2D& LocalToWorld() const;
    Matrix2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return WorldToLocal().MultiplyPoint(world); }
    // Corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vector2, 4> GetWorldCorners() const;
    // The smallest upright rectangle around the world corners (screen pixels on an overlay canvas).
    Rect WorldBounds() const;
    // Screen point (pixels, origin bottom left) to this rectangle's local space and back.
    Vector2 ScreenToLocal(Vector2 screen) const { return InverseTransformPoint(screen); }
    Vector2 LocalToScreen(Vector2 local) const { return TransformPoint(local); }
    bool ContainsScreenPoint(Vector2 screen) const { return rect.Contains(ScreenToLocal(screen)); }

    // Bumped whenever this transform's world placement or size may have changed (children included).
    uint64_t Version() const { return version; }

  private:
    friend class GameObject;
    friend class Scene;

    Rect ParentRect() const;
    // Recomputes the rectangle after something that may change its size; notifies and cascades to children.
    void UpdateRect();
    void MarkWorldDirty();
    void Changed();

    GameObject* owner;
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
    Vector3 localScale{1, 1, 1};
    float localEulerZ = 0;
    float localPositionZ = 0;

    Rect rect{-50, -50, 100, 100};
    mutable Matrix2D world;
    mutable bool worldDirty = true;
    uint64_t version = 1;
};

}  // namespace engine
