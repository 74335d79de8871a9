#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/PointerEvents.h"
#include "engine/core/SceneSystem.h"
#include "engine/ui/UiComponentKinds.h"

namespace engine {

class Canvas;
class Component;
class Graphic;
class Scene;

// Routes the scene's pointer (mouse and first touch alike) to the handler interfaces, at the start of each
// frame, one input sample at a time.
//   Down  raycast: the top-most active raycast-target graphic under the point, inside every mask above it and
//         under no canvas group that stops blocking raycasts. From the object hit upwards, the nearest
//         enabled handler of each kind is remembered for this press: press (OnPointerDown, delivered now),
//         release, click, and drag (any of the three drag interfaces).
//   Move  while pressed: the drag handler gets OnBeginDrag on the first move, then OnDrag on every move. Once
//         the pointer is further than the drag threshold from where it went down, the press is no click.
//   Up    OnPointerUp, then OnPointerClick if the press still counts as a click and the nearest click handler
//         above what is under the pointer now is the one found at the press, then OnEndDrag if a drag began.
//   Scroll (mouse wheel, trackpad; pressed or not) the nearest scroll handler above the top-most raycast
//         target under the point gets OnScroll; a press in progress is not disturbed.
// Handlers that were destroyed or disabled in between are skipped. The threshold is in reference units and
// scaled by the canvas scale factor.
class EventSystem : public SceneSystem {
  public:
    explicit EventSystem(Scene& scene);

    // After the canvases have been fitted to the display in the same phase.
    int Order() const override { return 250; }
    void Tick(FramePhase phase) override;

    // The top-most raycast target under a screen point (pixels, origin bottom left), or null.
    Graphic* Raycast(Vector2 screen) const;

    float DragThreshold() const { return dragThreshold; }
    void SetDragThreshold(float referenceUnits) { dragThreshold = referenceUnits; }
    bool IsPointerPressed() const { return pressed; }
    // The press in progress (meaningful while IsPointerPressed()).
    const PointerEventData& CurrentPointer() const { return data; }

  private:
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    void Scroll(Vector2 position, Vector2 notches);
    GameObject* HitObject(Vector2 position) const;

    Scene& scene;
    float dragThreshold = 10;
    bool pressed = false;
    bool dragBegun = false;
    bool eligibleForClick = false;
    float thresholdPixels = 10;
    PointerEventData data;
    Handle<Component> downHandler;
    Handle<Component> upHandler;
    Handle<Component> clickHandler;
    Handle<Component> dragHandler;
    mutable std::vector<Canvas*> canvases;
    mutable UiComponentKinds kinds;
};

}  // namespace engine
