/*
 * Turns pointer events into button events and tints the target graphic to match the state. A press
 * sets two flags: held lasts until the pointer goes up and selects the pressed tint, while armed
 * lasts until the click, which therefore counts only if a press was accepted here.
 */
#include "engine/ui/Button.h"

#include "engine/core/Scene.h"
#include "engine/ui/ButtonStates.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Button::Awake() {
    if (!target) {
        target = GetComponent<Graphic>();
    }
}

void Button::SetTargetGraphic(Graphic* graphic) {
    if (target == graphic) {
        return;
    }
    // Must come before the switch, or the old graphic would keep this button's tint.
    RestoreTarget();
    target = graphic;
    ApplyTint();
}

void Button::SetColors(const ColorBlock& value) {
    colors = value;
    ApplyTint();
}

engine::Color Button::StateMultiplier() {
    // Tested before held, so a button that is disabled in mid-press shows the disabled colour.
    if (!Interactable() || !IsActiveAndEnabled() || !groups.Get(GetGameObject()).interactable) {
        return colors.disabled;
    }
    return held ? colors.pressed : colors.normal;
}

void Button::ApplyTint() {
    if (Graphic* graphic = target.Get()) {
        graphic->SetTint(StateMultiplier());
    }
}

void Button::RestoreTarget() {
    if (Graphic* graphic = target.Get()) {
        graphic->SetTint(engine::Color{1, 1, 1, 1});
    }
}

void Button::OnEnable() {
    GetScene().Service<ButtonStates>().Add(this);
    ApplyTint();
}

void Button::OnDisable() {
    GetScene().Service<ButtonStates>().Remove(this);
    held = false;
    armed = false;
    // A hidden button leaves its graphic in its own colour.
    RestoreTarget();
}

void Button::OnPointerDown(PointerEventData& /*data*/) {
    if (!IsInteractable()) {
        return;
    }
    held = true;
    armed = true;
    ApplyTint();
    OnPress.Invoke();
}

void Button::OnPointerUp(PointerEventData& /*data*/) {
    // Tests held, not IsInteractable, so an accepted press still gets its OnRelease if the button
    // stops being interactable meanwhile.
    if (!held) {
        return;
    }
    held = false;
    ApplyTint();
    OnRelease.Invoke();
}

void Button::OnPointerClick(PointerEventData& /*data*/) {
    bool pressedHere = armed;
    // Cleared before the handlers run, so one press gives at most one click.
    armed = false;
    if (pressedHere && IsInteractable()) {
        OnClick.Invoke();
    }
}

}  // namespace engine
