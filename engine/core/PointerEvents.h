#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

// What a pointer handler learns about the pointer. Positions are screen pixels (origin bottom left).
struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    // A scroll: wheel notches (fractions from a trackpad), y positive away from the player.
    Vector2 scrollDelta;
    bool dragging = false;
    // The object that received the press, and the object under the pointer now (either may be gone).
    Handle<GameObject> pointerPress;
    Handle<GameObject> pointerCurrentRaycast;
};

// Components implement the interfaces for the events they want. Each event goes to the top-most raycast
// target under the pointer, or the nearest ancestor of it that handles that event.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

// A mouse wheel or trackpad scroll over the object; it goes to the nearest handler from the top-most raycast
// target under the pointer upwards, whether or not the pointer is pressed.
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

}  // namespace engine
