#pragma once

#include <algorithm>

#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiComponentKinds.h"

namespace engine {

// What the hierarchy above a graphic does to it: canvas-group alpha and raycast blocking, and the clip
// rectangle (screen pixels) of the masks above it.
struct UiWalkState {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;
};

inline Rect IntersectRects(const Rect& a, const Rect& b) {
    float x0 = std::max(a.XMin(), b.XMin());
    float y0 = std::max(a.YMin(), b.YMin());
    float x1 = std::min(a.XMax(), b.XMax());
    float y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Calls visit(graphic, state) for every active and enabled graphic of the tree, in drawing order: an object's
// own graphics, then its children in sibling order. Drawing and raycasting share this walk, so a press lands
// on exactly what is drawn on top.
template <class Visit>
void WalkUiTree(const GameObject& object, UiWalkState state, UiComponentKinds& kinds, Visit& visit) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    const RectMask* mask = nullptr;
    bool hasGroup = false;
    bool hasGraphic = false;
    for (const auto& c : object.Components()) {
        uint8_t kind = kinds.Of(*c);
        if (kind == UiComponentKinds::None || !c->IsActiveAndEnabled()) {
            continue;
        }
        hasGroup = hasGroup || (kind & UiComponentKinds::GroupKind);
        hasGraphic = hasGraphic || (kind & UiComponentKinds::GraphicKind);
        if (kind & UiComponentKinds::MaskKind) {
            mask = static_cast<const RectMask*>(c.get());
        }
    }
    if (hasGroup) {
        CanvasGroup::Effect effect = CanvasGroup::Resolve(object);
        state.alpha = effect.alpha;
        state.blocksRaycasts = effect.blocksRaycasts;
    }
    if (hasGraphic) {
        for (const auto& c : object.Components()) {
            if ((kinds.Of(*c) & UiComponentKinds::GraphicKind) && c->IsActiveAndEnabled()) {
                visit(*static_cast<Graphic*>(c.get()), state);
            }
        }
    }
    if (mask) {
        Rect r = mask->ScreenRect();
        state.clip = state.clipped ? IntersectRects(state.clip, r) : r;
        state.clipped = true;
    }
    for (const auto& child : object.Children()) {
        WalkUiTree(*child, state, kinds, visit);
    }
}

}  // namespace engine
