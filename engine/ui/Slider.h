#pragma once

#include "engine/core/Object.h"
#include "engine/core/PointerEvents.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between a minimum and a maximum (0 and 1 by default), shown left to right: the fill rectangle spans
// from its parent's left edge to the value's fraction of its width and the handle is anchored at that
// fraction. While interactable, a press or a drag sets the value from where the pointer is along the handle's
// parent (or the fill's, or the slider's own rectangle); a slider that only shows a value is made not
// interactable.
class Slider : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
  public:
    // Told the new value whenever it changes, by code or by the pointer (not by SetValueWithoutNotify).
    CallbackList<float> OnValueChanged;

    float Value() const { return value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    float MinValue() const { return minValue; }
    void SetMinValue(float v);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float v);

    RectTransform* FillRect() const { return fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

  protected:
    void OnEnable() override { UpdateVisuals(); }
    void OnDisable() override { pressed = false; }

  private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 screen);
    const RectTransform& InteractionArea() const;

    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool pressed = false;
};

}  // namespace engine
