/*
 * Turns the frame's pointer samples into calls on UI components. Press finds what is under the
 * pointer and stores the handlers and event data that Move and Release go on using; Release clears
 * the handlers again. Any callback may disable or destroy a handler, so Live checks the stored one
 * just before each call. Scroll works with event data of its own and leaves the press alone.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTreeWalk.h"

namespace engine {

namespace {

// The nearest enabled component from `object` upwards for which `accepts` holds.
template <class Accepts>
Component* FindHandler(GameObject* object, Accepts accepts) {
    // A null object gives null, so callers can pass on a missed hit test unchecked.
    for (GameObject* o = object; o; o = o->Parent()) {
        if (!o->ActiveInHierarchy() || o->IsDestroyRequested()) {
            // An unusable object does not end the search, as its parent may still be active.
            continue;
        }
        for (const auto& c : o->Components()) {
            if (c->IsActiveAndEnabled() && !c->IsDestroyRequested() && accepts(c.get())) {
                return c.get();
            }
        }
    }
    return nullptr;
}

// The cast goes sideways from Component to the interface, which a class such as Button inherits as
// a separate base.
template <class Interface>
Component* FindHandler(GameObject* object) {
    return FindHandler(object, [](Component* c) { return dynamic_cast<Interface*>(c) != nullptr; });
}

// The handler if it still exists, is enabled and implements the interface.
template <class Interface>
Interface* Live(const Handle<Component>& handle) {
    Component* c = handle.Get();
    if (!c || !c->IsActiveAndEnabled() || c->IsDestroyRequested() ||
        c->GetGameObject().IsDestroyRequested()) {
        return nullptr;
    }
    return dynamic_cast<Interface*>(c);
}

GameObject* ObjectOf(Component* c) {
    return c ? &c->GetGameObject() : nullptr;
}

}  // namespace

EventSystem::EventSystem(Scene& scene) : scene(scene) {}

void EventSystem::Tick(FramePhase phase) {
    if (phase != FramePhase::Input) {
        return;
    }
    // Samples are handled one by one, so a press and release within one frame still make a click.
    for (const Input::PointerSample& sample : scene.GetInput().Samples()) {
        switch (sample.phase) {
            case Input::PointerPhase::Down:
                Press(sample.position);
                break;
            case Input::PointerPhase::Move:
                Move(sample.position);
                break;
            case Input::PointerPhase::Up:
                Release(sample.position);
                break;
            case Input::PointerPhase::Scroll:
                Scroll(sample.position, sample.scroll);
                break;
        }
    }
}

Graphic* EventSystem::Raycast(Vector2 screen) const {
    Graphic* hit = nullptr;
    auto visit = [&](Graphic& g, const UiWalkState& state) {
        // Alpha is not tested, so transparency alone does not stop a graphic from being hit here.
        if (g.RaycastTarget() && state.blocksRaycasts && !g.GetGameObject().IsDestroyRequested() &&
            (!state.clipped || state.clip.Contains(screen)) && g.Raycast(screen)) {
            hit = &g;  // later in drawing order is on top
        }
    };
    Canvas::CollectRootCanvases(scene, canvases);
    // The walk goes on after a hit because the last one wins, also between canvases, which come in
    // ascending sorting order.
    for (Canvas* canvas : canvases) {
        WalkUiTree(canvas->GetGameObject(), UiWalkState{}, kinds, visit);
    }
    return hit;
}

GameObject* EventSystem::HitObject(Vector2 position) const {
    Graphic* hit = Raycast(position);
    return hit ? &hit->GetGameObject() : nullptr;
}

void EventSystem::Press(Vector2 position) {
    if (pressed) {
        Release(data.position);  // a press without its release: end it where it was
    }
    // Looked up only after an unfinished press has been released, as its callbacks may have
    // changed the scene.
    GameObject* target = HitObject(position);
    data = PointerEventData{};
    data.position = position;
    data.pressPosition = position;
    data.pointerCurrentRaycast = target;
    downHandler = FindHandler<IPointerDownHandler>(target);
    upHandler = FindHandler<IPointerUpHandler>(target);
    clickHandler = FindHandler<IPointerClickHandler>(target);
    dragHandler = FindHandler(target, [](Component* c) {
        return dynamic_cast<IDragHandler*>(c) || dynamic_cast<IBeginDragHandler*>(c) ||
               dynamic_cast<IEndDragHandler*>(c);
    });
    // Falls back to the click handler's object, and is null if there is neither handler.
    data.pointerPress = ObjectOf(downHandler ? downHandler.Get() : clickHandler.Get());
    const Canvas* canvas = target ? target->GetComponentInParent<Canvas>() : nullptr;
    // Fixed for the whole press: 10 units at scale factor 2 allow 20 pixels.
    thresholdPixels = dragThreshold * (canvas ? canvas->ScaleFactor() : 1.0f);
    // The state is complete before the callback, so a handler that asks already sees this press.
    pressed = true;
    dragBegun = false;
    eligibleForClick = true;
    if (auto* h = Live<IPointerDownHandler>(downHandler)) {
        h->OnPointerDown(data);
    }
}

void EventSystem::Move(Vector2 position) {
    // A sample at the same position is no move and must not begin a drag.
    if (!pressed || position == data.position) {
        return;
    }
    data.delta = position - data.position;
    data.position = position;
    // Moving back does not restore the click. With a threshold of 20, a distance of exactly 20
    // still counts as a click.
    if (Vector2::Distance(position, data.pressPosition) > thresholdPixels) {
        eligibleForClick = false;
    }
    if (!dragHandler) {
        return;
    }
    // A drag begins with the first move, whatever the threshold, so a press moved by a few pixels
    // can produce both a drag and a click.
    if (!dragBegun) {
        dragBegun = true;
        data.dragging = true;
        if (auto* h = Live<IBeginDragHandler>(dragHandler)) {
            h->OnBeginDrag(data);
        }
    }
    // Checked anew because OnBeginDrag may have disabled the handler, or it may implement only one
    // of the drag interfaces.
    if (auto* h = Live<IDragHandler>(dragHandler)) {
        h->OnDrag(data);
    }
}

void EventSystem::Release(Vector2 position) {
    if (!pressed) {
        return;
    }
    // Cleared before the callbacks, so IsPointerPressed() is already false inside them.
    pressed = false;
    data.delta = position - data.position;
    data.position = position;
    // Taken before OnPointerUp, so what that callback moves or hides does not change the object
    // the click is judged by.
    GameObject* current = HitObject(position);
    data.pointerCurrentRaycast = current;
    if (auto* h = Live<IPointerUpHandler>(upHandler)) {
        h->OnPointerUp(data);
    }
    // Handlers are compared, not the objects hit: pressing a button's label and releasing on its
    // background is still a click.
    if (eligibleForClick && clickHandler &&
        FindHandler<IPointerClickHandler>(current) == clickHandler.Get()) {
        if (auto* h = Live<IPointerClickHandler>(clickHandler)) {
            h->OnPointerClick(data);
        }
    }
    if (dragBegun) {
        if (auto* h = Live<IEndDragHandler>(dragHandler)) {
            h->OnEndDrag(data);
        }
    }
    // Reset after the last callback, so click and end-drag handlers can still read data.dragging
    // as true.
    dragBegun = false;
    data.dragging = false;
    downHandler.Reset();
    upHandler.Reset();
    clickHandler.Reset();
    dragHandler.Reset();
}

void EventSystem::Scroll(Vector2 position, Vector2 notches) {
    GameObject* target = HitObject(position);
    // Casting null gives null, so a missed hit test also ends at the check below.
    auto* handler = dynamic_cast<IScrollHandler*>(FindHandler<IScrollHandler>(target));
    if (!handler) {
        return;
    }
    PointerEventData scroll;
    scroll.position = position;
    scroll.pressPosition = position;
    scroll.scrollDelta = notches;
    scroll.pointerCurrentRaycast = target;
    handler->OnScroll(scroll);
}

}  // namespace engine
