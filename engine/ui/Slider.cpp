/*
 * Keeps a clamped value and mirrors it into anchors. The pointer handlers turn a screen position
 * into a fraction of an area's width and the fraction into a value; that value, like a changed
 * limit, goes through Set, which clamps, stores, moves the anchors and then notifies. A listener
 * therefore finds the value and the visuals already up to date.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

void Slider::Set(float v, bool notify) {
    float clamped = Mathf::Clamp(v, minValue, maxValue);
    // Compared after clamping: at value 1 in 0 to 1, setting 5 changes nothing and notifies
    // nobody.
    if (clamped == value) {
        return;
    }
    value = clamped;
    UpdateVisuals();
    if (notify) {
        OnValueChanged.Invoke(value);
    }
}

float Slider::NormalizedValue() const {
    return Mathf::InverseLerp(minValue, maxValue, value);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::Lerp(minValue, maxValue, t));
}

void Slider::SetMinValue(float v) {
    minValue = v;
    SetValue(value);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue = v;
    SetValue(value);
    // Needed even after SetValue, which stops early when the value still fits: 5 in 0 to 10 moves
    // from 0.5 to 0.25 when the maximum becomes 20.
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->SetAnchors({0, fill->AnchorMin().y}, {t, fill->AnchorMax().y});
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->SetAnchors({t, handle->AnchorMin().y}, {t, handle->AnchorMax().y});
    }
}

const RectTransform& Slider::InteractionArea() const {
    for (const RectTransform* part : {handleRect.Get(), fillRect.Get()}) {
        if (part && part->Parent()) {
            return *part->Parent();
        }
    }
    return Transform();
}

void Slider::SetFromPointer(Vector2 screen) {
    const RectTransform& area = InteractionArea();
    const Rect& r = area.GetRect();
    if (r.width <= 0) {
        return;
    }
    Vector2 local = area.ScreenToLocal(screen);
    // The left edge need not be local 0: with x -100 and width 200, local 50 gives 0.75.
    SetNormalizedValue(Mathf::Clamp01((local.x - r.x) / r.width));
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!IsInteractable()) {
        return;
    }
    pressed = true;
    SetFromPointer(data.position);
}

void Slider::OnPointerUp(PointerEventData& /*data*/) {
    pressed = false;
}

void Slider::OnDrag(PointerEventData& data) {
    // Only a drag whose press was accepted here moves the value.
    if (pressed && IsInteractable()) {
        SetFromPointer(data.position);
    }
}

}  // namespace engine
