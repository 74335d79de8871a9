#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/PointerEvents.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/UI/UIBaseBehaviour.h"

namespace Ferlo {

// An on/off switch: a handle that slides along a track. A tap or a drag moves it; it animates to its end and
// cross-fades its colour and its "on" and "off" labels on the way. The handle's anchored x runs from -W / 2
// (off) to +W / 2 (on), W being the track's width, so the handle is anchored to the track's centre.
//
// The switch's canvas is an overlay (world space is screen space), so no camera takes part in converting the
// pointer into the track's space.
class ToggleSwitch : public UIBaseBehaviour,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
  public:
    // Configured.
    engine::Handle<engine::RectTransform> toggleBtn;
    engine::Handle<engine::RectTransform> toggleArea;
    // Seconds the handle takes to reach its end; 0 or less places it at once.
    float handleSpeed = 0;
    // While pressed, the handle follows the finger and the release decides; otherwise the half of the track
    // that is touched decides at once.
    bool handleMouse = false;
    engine::Handle<engine::Graphic> handleColoredImg;
    engine::Color handleOnColor = engine::Color::White();
    engine::Color handleOffColor = engine::Color::White();
    engine::Handle<engine::Text> onText;
    engine::Handle<engine::Text> offText;

    // State.
    bool isHandleMoving = false;
    bool isHandleAnimating = false;
    bool IsOn = false;
    // Told the state after every set-up, also when it did not change.
    std::function<void(bool isOn)> OnValueChanged;

    void SetUpToggle(bool on, bool animate);
    // The opposite state, animated.
    void Toggle() { SetUpToggle(!IsOn, true); }
    // A new colour of the handle's "on" end (a theme change); a handle at rest shows it at once, a moving one
    // on its way.
    void SetOnColor(engine::Color color);

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

  protected:
    void Update() override;

  private:
    void ChangeHandlePos(engine::Vector2 screen, bool dragEnded);
    // Sends the handle to the end of the current state.
    void MoveHandle(bool animate);
    // Colours and labels for a handle position t, 0 (off end) to 1 (on end).
    void ApplyLook(float t);
    float TrackWidth() const;
};

}  // namespace Ferlo
