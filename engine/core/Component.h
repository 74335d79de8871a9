#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class RectTransform;
class Scene;
class Time;

// Behaviour attached to a GameObject. The scene calls the lifecycle hooks:
//   Awake        once, when the object is first active in the hierarchy (after the whole tree of a scene load
//   or
//                an instantiation has been built, so configured fields are already set)
//   OnEnable     each time the component becomes active and enabled (right after Awake the first time)
//   Start        once, before the first Update of the component
//   Update       every frame while active and enabled
//   LateUpdate   every frame after all Updates, routines and tweens
//   OnDisable    each time it stops being active and enabled, and before OnDestroy
//   OnDestroy    once, when destroyed (deferred to the end of the frame), if Awake ran
//   OnRectTransformDimensionsChange   when the size of the object's rectangle changes
//   OnApplicationPause(paused), OnApplicationQuit   platform reports
class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject& GetGameObject() const { return *owner; }
    RectTransform& Transform() const;
    Scene& GetScene() const;
    const Time& GetTime() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    bool IsDestroyRequested() const { return destroyRequested; }

    template <class T>
    T* GetComponent() const;

    // Routines run while the object is active; deactivating the object or destroying the component stops
    // them.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    // Calls `action` after `seconds` of game time, as a routine of this component.
    RoutineHandle Invoke(float seconds, std::function<void()> action);

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class GameObject;
    friend class Scene;
    friend class RectTransform;

    GameObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool live = false;  // OnEnable has run and OnDisable has not
    bool destroyRequested = false;
    int updateSlot = -1;  // index in the scene's update list while live
};

}  // namespace engine

// Components always come with the object they belong to.
#include "engine/core/GameObject.h"
