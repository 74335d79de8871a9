/*
 * Keeps each object's anchored rectangle and its place in the world up to date. Setters that can
 * change the size go through UpdateRect, which recomputes the rectangle from the parent's size and
 * passes a size change on to components and children. Setters that only move, turn or scale go
 * straight to MarkWorldDirty. Marking reaches the whole subtree at once, but a world matrix is
 * rebuilt only when LocalToWorld is next asked for it, parents first.
 */
#include "engine/core/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// Takes the owner's life token instead of making its own, so handles to the transform go null
// together with handles to the object.
RectTransform::RectTransform(GameObject& owner) : Object(owner.Life()), owner(&owner) {}

RectTransform* RectTransform::Parent() const {
    GameObject* p = owner->Parent();
    return p ? &p->Transform() : nullptr;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* p = Parent();
    return p ? p->rect : Rect{};
}

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin = v;
    UpdateRect();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax = v;
    UpdateRect();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    UpdateRect();
}

void RectTransform::SetPivot(Vector2 v) {
    pivot = v;
    UpdateRect();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (anchoredPosition == v) {
        return;
    }
    anchoredPosition = v;
    MarkWorldDirty();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (sizeDelta == v) {
        return;
    }
    sizeDelta = v;
    UpdateRect();
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
    UpdateRect();
}

// The opposite offset is read first because it is derived from the two fields overwritten here.
// With pivot 0.5, size delta 100 and position 0 the offsets are -50 and 50; setting the minimum to
// -30 gives size delta 80 and position 10, so the maximum stays 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 max = OffsetMax();
    sizeDelta = max - v;
    anchoredPosition = v + sizeDelta.Scale(pivot);
    UpdateRect();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 min = OffsetMin();
    sizeDelta = v - min;
    anchoredPosition = min + sizeDelta.Scale(pivot);
    UpdateRect();
}

// The anchors already contribute their share of the parent, so only the remainder is stored: for
// size 300 in a parent 400 wide with anchors 0.25 to 0.75, the size delta is 300 - 200 = 100. The
// result holds for the parent's current size; a later resize changes it again unless the anchors
// coincide.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize = ParentRect().Size();
    if (axis == Axis::Horizontal) {
        sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
    }
    UpdateRect();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    bool farEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = farEnd ? 1.0f : 0.0f;
    // References pick the affected axis, so the other axis keeps its anchors, size and position.
    float& amin = vertical ? anchorMin.y : anchorMin.x;
    float& amax = vertical ? anchorMax.y : anchorMax.x;
    float& sd = vertical ? sizeDelta.y : sizeDelta.x;
    float& ap = vertical ? anchoredPosition.y : anchoredPosition.x;
    float pv = vertical ? pivot.y : pivot.x;
    amin = amax = anchor;
    sd = size;
    // The position places the pivot, not the edge, hence the pivot's share of the size. Right
    // edge, inset 10, size 100, pivot 0.5 gives -60, which puts the right side at -10 from the
    // anchor.
    ap = farEnd ? -inset - size * (1 - pv) : inset + size * pv;
    UpdateRect();
}

Vector3 RectTransform::LocalPosition() const {
    Rect pr = ParentRect();
    // The reference point lies between the anchors at the pivot's fraction, measured in the
    // parent's local space, whose origin is the parent's pivot.
    Vector2 reference = pr.Min() + pr.Size().Scale(anchorMin + (anchorMax - anchorMin).Scale(pivot));
    Vector2 p = reference + anchoredPosition;
    return {p.x, p.y, localPositionZ};
}

void RectTransform::SetLocalPosition(Vector3 v) {
    Vector3 current = LocalPosition();
    // Only the difference is added, so the anchors and their reference point stay as they are.
    anchoredPosition += Vector2{v.x - current.x, v.y - current.y};
    localPositionZ = v.z;
    MarkWorldDirty();
}

void RectTransform::SetLocalScale(Vector3 v) {
    if (localScale == v) {
        return;
    }
    localScale = v;
    MarkWorldDirty();
}

void RectTransform::SetLocalEulerZ(float degrees) {
    if (localEulerZ == degrees) {
        return;
    }
    localEulerZ = degrees;
    MarkWorldDirty();
}

const Matrix2D& RectTransform::LocalToWorld() const {
    if (worldDirty) {
        Vector3 lp = LocalPosition();
        Matrix2D local = Matrix2D::TRS(lp.XY(), localEulerZ, {localScale.x, localScale.y});
        const RectTransform* p = Parent();
        // The parent's matrix may be stale too; asking for it through LocalToWorld rebuilds as
        // much of the chain as is dirty.
        world = p ? p->LocalToWorld() * local : local;
        worldDirty = false;
    }
    return world;
}

Vector3 RectTransform::Position() const {
    const Matrix2D& m = LocalToWorld();
    // The 2D matrix carries no depth, so z is the plain sum of local z values up the chain,
    // untouched by scale.
    float z = 0;
    for (const RectTransform* t = this; t; t = t->Parent()) {
        z += t->localPositionZ;
    }
    return {m.tx, m.ty, z};
}

void RectTransform::SetPosition(Vector3 worldPosition) {
    const RectTransform* p = Parent();
    Vector2 local = p ? p->InverseTransformPoint(worldPosition.XY()) : worldPosition.XY();
    // Subtracting the parent's summed z mirrors Position, which then reads back the requested
    // depth.
    float parentZ = p ? p->Position().z : 0;
    SetLocalPosition({local.x, local.y, worldPosition.z - parentZ});
}

// Multiplies the scales up the chain axis by axis; rotation plays no part.
Vector2 RectTransform::LossyScale() const {
    Vector2 s{localScale.x, localScale.y};
    for (const RectTransform* t = Parent(); t; t = t->Parent()) {
        s = s.Scale({t->localScale.x, t->localScale.y});
    }
    return s;
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    const Matrix2D& m = LocalToWorld();
    return {m.MultiplyPoint({rect.XMin(), rect.YMin()}), m.MultiplyPoint({rect.XMin(), rect.YMax()}),
            m.MultiplyPoint({rect.XMax(), rect.YMax()}), m.MultiplyPoint({rect.XMax(), rect.YMin()})};
}

Rect RectTransform::WorldBounds() const {
    const auto corners = GetWorldCorners();
    Vector2 lo = corners[0];
    Vector2 hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void RectTransform::UpdateRect() {
    Vector2 parentSize = ParentRect().Size();
    Vector2 size = (anchorMax - anchorMin).Scale(parentSize) + sizeDelta;
    // The origin is the pivot, so a width of 380 with pivot 0.5 starts at x = -190.
    Rect next{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    bool sizeChanged = next.width != rect.width || next.height != rect.height;
    rect = next;
    MarkWorldDirty();
    // Children's rectangles depend on this one's size alone. If that is unchanged, marking the
    // subtree dirty was enough and the cascade stops here.
    if (!sizeChanged) {
        return;
    }
    for (const auto& c : owner->Components()) {
        if (c->awoken && !c->destroyRequested) {
            c->OnRectTransformDimensionsChange();
        }
    }
    for (const auto& child : owner->Children()) {
        child->Transform().UpdateRect();
    }
}

// There is no early return when already dirty, because the version must still move on. One resize
// can bump a child several times, so versions are good for comparing, not for counting changes.
void RectTransform::MarkWorldDirty() {
    worldDirty = true;
    ++version;
    for (const auto& child : owner->Children()) {
        child->Transform().MarkWorldDirty();
    }
    Changed();
}

void RectTransform::Changed() {
    owner->GetScene().MarkVisualChange();
}

}  // namespace engine
