#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Display.h"
#include "engine/core/DrawData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Prefab.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/StepTimings.h"
#include "engine/core/Time.h"

namespace engine {

// Owns every object of a running game and drives the frame:
//   Step(dt): input, Start/Update, routines, AfterUpdate systems, LateUpdate, Layout systems
//   Render(out): each system's Draw, in registration order
//   EndFrame(): deferred destroys
class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Objects.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject& Instantiate(const PrefabPtr& prefab, GameObject* parent = nullptr);
    // A fresh copy of an object made by the prefab that built it (objects not built by a prefab get an empty
    // object of the same name and an error in the log).
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }

    // While a batch is open, Awake/OnEnable of new components wait until the outermost batch closes, so a
    // tree can be built and configured first (as a scene file would be loaded).
    class LoadBatch {
      public:
        explicit LoadBatch(Scene& scene) : scene(scene) { ++scene.loadDepth; }
        ~LoadBatch() { scene.CloseBatch(); }
        LoadBatch(const LoadBatch&) = delete;
        LoadBatch& operator=(const LoadBatch&) = delete;

      private:
        Scene& scene;
    };

    // The first component of type T among all loaded objects, active or not, depth first in sibling order.
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;
    // The first object with this name, depth first; a path "Root/Child" starts at a root.
    GameObject* FindObject(std::string_view nameOrPath) const;

    // Frame.
    void Step(float deltaSeconds);
    void Render(DrawData& out);
    void EndFrame();
    void Frame(float deltaSeconds, DrawData* out = nullptr) {
        Step(deltaSeconds);
        if (out) {
            Render(*out);
        }
        EndFrame();
    }
    // Platform reports.
    void SetApplicationPaused(bool paused);
    // An orderly end: OnApplicationQuit, then every object destroyed (OnDisable, OnDestroy). Idempotent.
    void Shutdown();
    bool IsShutDown() const { return shutDown; }

    Time& GetTime() { return time; }
    const Time& GetTime() const { return time; }
    Input& GetInput() { return input; }
    Display& GetDisplay() { return display; }
    const Display& GetDisplay() const { return display; }
    RoutineScheduler& Routines() { return routines; }

    // Something visible changed (a transform, an active flag, a colour, a mesh). Renderers compare versions
    // to skip work on frames where nothing changed.
    void MarkVisualChange() { ++visualVersion; }
    uint64_t VisualVersion() const { return visualVersion; }
    // Canvas groups changed: an alpha or a flag, a group switched on or off, an object moved under another
    // parent. What depends on the groups above it (interactability, being hidden) compares versions instead
    // of walking its parents every frame.
    void CanvasGroupsChanged() {
        ++groupVersion;
        MarkVisualChange();
    }
    uint64_t GroupVersion() const { return groupVersion; }

    // Real seconds until something scheduled needs a frame: a routine's wait ends, or a system (tweens,
    // effects) has work. 0 means the next frame at once, +infinity that nothing is scheduled; what components
    // do in their own Update is not known here.
    double SecondsUntilScheduledWork() const;
    // Where the last Step spent its time.
    const StepTimings& LastStepTimings() const { return timings; }

    // Per-scene services, created on first use: T(Scene&) when T has that constructor, else T(). Services
    // that derive from SceneSystem also run in the frame.
    template <class T>
    T& Service();
    template <class T>
    T* FindService() const;
    template <class T>
    T& SetService(std::unique_ptr<T> service);

  private:
    friend class GameObject;
    friend class Component;
    friend class RectTransform;

    void CloseBatch();
    void Attached(GameObject& object);  // a new object or subtree joined the scene
    void ActivationChanged(GameObject& object);
    void RefreshComponent(Component& component);
    void AwakeNow(Component& component);
    void EnableNow(Component& component);
    void DisableNow(Component& component);
    void CompactLive();
    void RequestDestroy(GameObject& object);
    void DestroyTree(GameObject& object);
    void TearDownComponent(Component& component);
    void RegisterSystem(SceneSystem* system);
    void TickSystems(FramePhase phase);
    template <class T>
    static std::unique_ptr<T> MakeService(Scene& scene);
    template <class T>
    static void Collect(const GameObject& object, std::vector<T*>& out, bool firstOnly);

    struct ServiceSlot {
        std::shared_ptr<void> object;
    };

    // Services are declared first so they outlive every object (objects may call them while being destroyed).
    std::unordered_map<std::type_index, ServiceSlot> services;
    std::vector<SceneSystem*> systems;
    Time time;
    Input input;
    Display display;
    RoutineScheduler routines{time};

    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<Component*> live;  // active and enabled components, in enabling order; null = removed
    std::vector<Handle<Component>> startQueue;
    std::vector<Handle<Component>> awakeQueue;
    std::vector<Handle<GameObject>> destroyObjects;
    std::vector<Handle<Component>> destroyComponents;
    int loadDepth = 0;
    size_t liveHoles = 0;
    bool walkingLive = false;  // Update or LateUpdate is walking `live`: no compaction
    uint64_t visualVersion = 1;
    uint64_t groupVersion = 1;
    StepTimings timings;
    bool shutDown = false;
};

template <class T>
void Scene::Collect(const GameObject& object, std::vector<T*>& out, bool firstOnly) {
    for (const auto& c : object.Components()) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) {
            out.push_back(t);
            if (firstOnly) {
                return;
            }
        }
    }
    for (const auto& child : object.Children()) {
        Collect(*child, out, firstOnly);
        if (firstOnly && !out.empty()) {
            return;
        }
    }
}

template <class T>
T* Scene::FindObjectOfType() const {
    std::vector<T*> out;
    for (const auto& root : roots) {
        Collect(*root, out, true);
        if (!out.empty()) {
            return out.front();
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType() const {
    std::vector<T*> out;
    for (const auto& root : roots) {
        Collect(*root, out, false);
    }
    return out;
}

template <class T>
std::unique_ptr<T> Scene::MakeService(Scene& scene) {
    if constexpr (std::is_constructible_v<T, Scene&>) {
        return std::make_unique<T>(scene);
    } else {
        return std::make_unique<T>();
    }
}

template <class T>
T& Scene::Service() {
    if (T* existing = FindService<T>()) {
        return *existing;
    }
    return SetService<T>(MakeService<T>(*this));
}

template <class T>
T* Scene::FindService() const {
    auto it = services.find(std::type_index(typeid(T)));
    return it == services.end() ? nullptr : static_cast<T*>(it->second.object.get());
}

template <class T>
T& Scene::SetService(std::unique_ptr<T> service) {
    T& ref = *service;
    auto& slot = services[std::type_index(typeid(T))];
    if (slot.object) {
        if constexpr (std::is_base_of_v<SceneSystem, T>) {
            std::erase(systems, static_cast<SceneSystem*>(static_cast<T*>(slot.object.get())));
        }
    }
    slot.object = std::shared_ptr<T>(std::move(service));
    if constexpr (std::is_base_of_v<SceneSystem, T>) {
        RegisterSystem(&ref);
    }
    return ref;
}

}  // namespace engine
