#pragma once

#include "engine/core/CanvasGroupCache.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/PointerEvents.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

// A pressable area. OnPress and OnRelease bracket a press that began while the button was interactable;
// OnClick follows a release over the button (the event system decides what counts as a click) when the press
// began while interactable and the button still is. The target graphic shows the button's state through its
// tint (a multiplier kept apart from its colour, so colour tweens and themes are unaffected).
class Button : public Selectable,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
  public:
    // Multipliers of the target graphic's colour.
    struct ColorBlock {
        engine::Color normal{1, 1, 1, 1};
        engine::Color pressed{0.85f, 0.85f, 0.85f, 1};
        engine::Color disabled{0.5f, 0.5f, 0.5f, 1};
        bool operator==(const ColorBlock&) const = default;
    };

    CallbackList<> OnClick;
    CallbackList<> OnPress;
    CallbackList<> OnRelease;

    // The graphic that shows the state; unless set, the first graphic on the button's own object when the
    // button wakes.
    Graphic* TargetGraphic() const { return target.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return colors; }
    void SetColors(const ColorBlock& value);
    // A press that began on the button has not been released yet.
    bool IsPressed() const { return held; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

    // Canvas groups changed somewhere in the scene: the tint follows what they now say about this button.
    void FollowCanvasGroups() { ApplyTint(); }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnInteractableChanged() override { ApplyTint(); }

  private:
    engine::Color StateMultiplier();
    void ApplyTint();
    void RestoreTarget();

    Handle<Graphic> target;
    ColorBlock colors;
    bool held = false;
    bool armed = false;  // a press began while interactable and no click has used it yet
    CanvasGroupCache groups;
};

}  // namespace engine
