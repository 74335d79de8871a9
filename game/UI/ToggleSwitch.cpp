/*
 * Turns pointer input into an on/off state and keeps the handle's position, colour and labels in
 * step with it. Pointer events set the handle directly or change the state through SetUpToggle,
 * which tells the listener and then sends the handle to its end. While the handle is held or
 * sliding, Update derives the look from its actual position; at rest the look is set once from the
 * state.
 */
#include "game/UI/ToggleSwitch.h"

#include <algorithm>

#include "game/UI/UIAnimation.h"
#include "game/Utils/Utils.h"

namespace Ferlo {

float ToggleSwitch::TrackWidth() const {
    const engine::RectTransform* area = toggleArea.Get();
    return area ? area->Width() : 0;
}

// The state is stored before the callback runs, so a listener that reads IsOn sees the new value,
// and MoveHandle then picks its end from IsOn.
void ToggleSwitch::SetUpToggle(bool on, bool animate) {
    IsOn = on;
    if (OnValueChanged) {
        OnValueChanged(on);
    }
    MoveHandle(animate);
}

void ToggleSwitch::MoveHandle(bool animate) {
    engine::RectTransform* handle = toggleBtn.Get();
    if (!handle) {
        return;
    }
    const bool on = IsOn;
    // On a track 80 wide the ends are 40 (on) and -40 (off).
    const float target = TrackWidth() * (on ? 0.5f : -0.5f);
    if (animate && handleSpeed > 0) {
        UIAnimation& slide = UIAnimation::PositionX(*handle, target, handleSpeed);
        slide.style = UIAnimation::Style::EaseOut;
        isHandleAnimating = true;
        // The slide's callback holds a handle rather than a bare this, and checks it before
        // touching the switch.
        engine::Handle<ToggleSwitch> self(this);
        slide.OnAnimationFinished = [self, on](engine::GameObject&) {
            if (self) {
                self->isHandleAnimating = false;
                self->ApplyLook(on ? 1 : 0);
            }
        };
        slide.Play(false);
        return;
    }
    handle->SetAnchoredPosition({target, 0});
    ApplyLook(on ? 1 : 0);
}

void ToggleSwitch::ApplyLook(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (engine::Graphic* colored = handleColoredImg.Get()) {
        colored->SetColor(engine::Color::Lerp(handleOffColor, handleOnColor, t));
    }
    if (engine::Text* text = onText.Get()) {
        Utils::SetAlpha(*text, t);
    }
    if (engine::Text* text = offText.Get()) {
        Utils::SetAlpha(*text, 1 - t);
    }
}

void ToggleSwitch::SetOnColor(engine::Color color) {
    handleOnColor = color;
    if (!isHandleMoving && !isHandleAnimating) {
        ApplyLook(IsOn ? 1 : 0);
    }
}

void ToggleSwitch::Update() {
    if (!isHandleMoving && !isHandleAnimating) {
        return;
    }
    const engine::RectTransform* handle = toggleBtn.Get();
    const float width = TrackWidth();
    // A track of no width has no positions in between: the look follows the state.
    if (!handle || width <= 0) {
        ApplyLook(IsOn ? 1 : 0);
        return;
    }
    // Maps -W/2..W/2 to 0..1: with width 80, x = 20 gives (20 + 40) / 80 = 0.75.
    ApplyLook((handle->AnchoredPosition().x + width / 2) / width);
}

void ToggleSwitch::OnPointerDown(engine::PointerEventData& data) {
    isHandleMoving = true;
    ChangeHandlePos(data.position, false);
}

void ToggleSwitch::OnDrag(engine::PointerEventData& data) {
    ChangeHandlePos(data.position, false);
}

void ToggleSwitch::OnPointerUp(engine::PointerEventData& data) {
    isHandleMoving = false;
    ChangeHandlePos(data.position, true);
}

void ToggleSwitch::ChangeHandlePos(engine::Vector2 screen, bool dragEnded) {
    const engine::RectTransform* area = toggleArea.Get();
    engine::RectTransform* handle = toggleBtn.Get();
    if (!area || !handle) {
        return;
    }
    const float half = area->Width() / 2;
    // Measured from the track's centre, where the handle is anchored.
    const float x = std::clamp(area->ScreenToLocal(screen).x - area->GetRect().Center().x, -half, half);
    // Without handleMouse a press or drag falls through to the state test below, so crossing the
    // middle switches at once.
    if (!dragEnded && handleMouse) {
        handle->SetAnchoredPosition({x, 0});
        return;
    }
    // The exact centre counts as off. Comparing with IsOn keeps repeated drag events on one half
    // from notifying the listener again.
    if (x > 0 && !IsOn) {
        SetUpToggle(true, true);
    } else if (x <= 0 && IsOn) {
        SetUpToggle(false, true);
    } else if (handleMouse) {
        // Let go on the side it already was: back to its end rather than left halfway.
        MoveHandle(true);
    }
}

}  // namespace Ferlo
