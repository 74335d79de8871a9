/*
 * Gives components their access to the scene, its clock and its routines, all through the owner,
 * which must therefore be set before any of these methods is called.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"

namespace engine {

RectTransform& Component::Transform() const {
    return owner->Transform();
}

Scene& Component::GetScene() const {
    return owner->GetScene();
}

const Time& Component::GetTime() const {
    return owner->GetScene().GetTime();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    // Stored before the refresh, which is handed only the component.
    enabled = value;
    owner->GetScene().RefreshComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && owner->ActiveInHierarchy() && !destroyRequested;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The enabled flag is not consulted, so a disabled component on an active object can still
    // start routines.
    if (!owner->ActiveInHierarchy() || destroyRequested) {
        // An inactive object cannot run routines; the routine is dropped unrun.
        return {};
    }
    return owner->GetScene().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    owner->GetScene().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    owner->GetScene().Routines().StopAll(this);
}

namespace {
// Both parameters are taken by value so that the coroutine keeps its own copies across the wait;
// references could dangle by then.
Routine DelayedCall(float seconds, std::function<void()> action) {
    co_await Wait{seconds};
    action();
}
}  // namespace

RoutineHandle Component::Invoke(float seconds, std::function<void()> action) {
    return StartRoutine(DelayedCall(seconds, std::move(action)));
}

}  // namespace engine
