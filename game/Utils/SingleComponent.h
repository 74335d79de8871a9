#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/Utils/LoadedScene.h"

namespace Ferlo {

// The part of every singleton that does not depend on its type.
class SingleComponentBase : public engine::Component {
  public:
    // Carried by every manager; the base itself does not read them.
    bool isInitialized = false;
    bool bgAniming = false;

  protected:
    // The qualified name of a type as written in C++ ("Ferlo::SoundsManager").
    static std::string QualifiedName(const std::type_info& type);
};

// A component of which one instance serves the whole game. The first instance to wake registers itself;
// asking for the instance before that finds it among the loaded objects, so managers may use each other in
// any creation order. A missing manager is a null pointer: callers check it.
template <class T>
class SingleComponent : public SingleComponentBase {
  public:
    static T* Instance() {
        if (T* registered = instance.Get()) {
            return registered;
        }
        if (engine::Scene* scene = LoadedScene::Get()) {
            if (T* found = scene->FindObjectOfType<T>()) {
                instance = found;
                return found;
            }
        }
        engine::Log::Warning("[SingletonComponent] Returning null instance for component of type " +
                             QualifiedName(typeid(T)) + ".");
        return nullptr;
    }

    static bool IsExists() { return static_cast<bool>(instance); }

  protected:
    // Deriving classes that override Awake call this first.
    void Awake() override { SetInstance(); }

    bool SetInstance() {
        T* self = static_cast<T*>(this);
        if (T* registered = instance.Get(); registered && registered != self) {
            engine::Log::Warning("[SingletonComponent] Instance already set for type " +
                                 QualifiedName(typeid(T)));
            return false;
        }
        instance = self;
        return true;
    }

  private:
    // Reads null once the registered component is destroyed, so a later scene starts afresh.
    static inline engine::Handle<T> instance;
};

}  // namespace Ferlo
