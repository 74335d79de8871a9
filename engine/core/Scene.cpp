/*
 * Owns the tree of objects and drives its components through their life and through each frame.
 * Components added inside a load batch wait in a queue; when the outermost batch closes,
 * RefreshComponent compares their flags with their state and wakes and enables what is active.
 * Step runs Start, Update and LateUpdate, with routines and systems in between. Destroy only marks
 * and queues: the memory is freed in EndFrame or Shutdown, so a callback can destroy its own
 * object and still return. The queues hold handles, which read null for anything already freed.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"

namespace engine {

Scene::Scene() = default;

Scene::~Scene() {
    Shutdown();
    systems.clear();
}

void Scene::RegisterSystem(SceneSystem* system) {
    auto at =
        std::upper_bound(systems.begin(), systems.end(), system,
                         [](const SceneSystem* a, const SceneSystem* b) { return a->Order() < b->Order(); });
    systems.insert(at, system);
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    ref.parent = parent;
    (parent ? parent->children : roots).push_back(std::move(object));
    Attached(ref);
    return ref;
}

void Scene::Attached(GameObject& object) {
    object.transform.UpdateRect();
    object.UpdateActiveInHierarchy(object.parent ? object.parent->activeInHierarchy : true);
    MarkVisualChange();
}

GameObject& Scene::Instantiate(const PrefabPtr& prefab, GameObject* parent) {
    LoadBatch batch(*this);
    GameObject& root = CreateObject(prefab ? prefab->name : std::string("Object"), parent);
    if (prefab) {
        root.prefab = prefab;
        if (prefab->build) {
            prefab->build(root);
        }
    }
    return root;
}

GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent) {
    if (!original.prefab) {
        Log::Error("[Scene] cannot clone '" + original.Name() + "': it was not built by a prefab");
        return CreateObject(original.Name(), parent);
    }
    // This outer batch holds back Awake until the copied values and the active flag are set, so a
    // copy of an inactive object is not woken. Only the root's settings are copied; changes made
    // to the original's components or children after it was built are not.
    LoadBatch batch(*this);
    GameObject& copy = Instantiate(original.prefab, parent);
    copy.SetName(original.Name());
    const RectTransform& from = original.Transform();
    RectTransform& to = copy.Transform();
    to.SetAnchors(from.AnchorMin(), from.AnchorMax());
    to.SetPivot(from.Pivot());
    to.SetSizeDelta(from.SizeDelta());
    to.SetAnchoredPosition(from.AnchoredPosition());
    to.SetLocalScale(from.LocalScale());
    to.SetLocalEulerZ(from.LocalEulerZ());
    copy.SetActive(original.ActiveSelf());
    return copy;
}

void Scene::CloseBatch() {
    if (--loadDepth > 0) {
        return;
    }
    // Awake in creation order; an Awake may create more objects, which are handled in the same pass.
    for (size_t i = 0; i < awakeQueue.size(); ++i) {
        // An Instantiate inside an Awake closes a batch of its own, and so walks and clears this
        // queue itself; the outer loop then ends because the size is 0. Visiting a component twice
        // does no harm, since RefreshComponent acts only on a difference.
        if (Component* c = awakeQueue[i].Get()) {
            RefreshComponent(*c);
        }
    }
    awakeQueue.clear();
}

void Scene::ActivationChanged(GameObject& object) {
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& c = *object.components[i];
        // Deactivating the object stops its components' routines; disabling a single component
        // does not.
        if (!object.activeInHierarchy) {
            routines.StopAll(&c);
        }
        RefreshComponent(c);
    }
}

void Scene::RefreshComponent(Component& c) {
    if (c.destroyRequested) {
        return;
    }
    GameObject& object = *c.owner;
    if (!object.activeInHierarchy) {
        if (c.live) {
            DisableNow(c);
        }
        return;
    }
    if (!c.awoken) {
        if (loadDepth > 0) {
            awakeQueue.emplace_back(&c);
            return;
        }
        AwakeNow(c);
        // Awake may have deactivated the object or asked for destruction, so both are checked
        // again before OnEnable. A disabled component on an active object is still woken, just not
        // enabled.
        if (!object.activeInHierarchy || c.destroyRequested) {
            return;
        }
    }
    if (c.enabled && !c.live) {
        EnableNow(c);
    } else if (!c.enabled && c.live) {
        DisableNow(c);
    }
}

void Scene::AwakeNow(Component& c) {
    // Set first, so that a refresh triggered from inside Awake does not call it again.
    c.awoken = true;
    c.Awake();
}

void Scene::EnableNow(Component& c) {
    c.live = true;
    // Many objects switched on and off within one frame (a level laid out twice) would otherwise leave the
    // list mostly holes until the frame ends.
    if (liveHoles > 32 && liveHoles * 2 > live.size()) {
        CompactLive();
    }
    c.updateSlot = int(live.size());
    live.push_back(&c);
    // A component switched off and on before its first Start is queued twice; Step passes over the
    // second entry because started is set by then.
    if (!c.started) {
        startQueue.emplace_back(&c);
    }
    c.OnEnable();
}

void Scene::DisableNow(Component& c) {
    c.live = false;
    if (c.updateSlot >= 0 && size_t(c.updateSlot) < live.size() && live[size_t(c.updateSlot)] == &c) {
        // Emptied, not erased, so that a walk over the list in Step does not skip a neighbour and
        // the other slots stay right.
        live[size_t(c.updateSlot)] = nullptr;
        ++liveHoles;
    }
    c.updateSlot = -1;
    c.OnDisable();
}

namespace {
using StepClock = std::chrono::steady_clock;

// Seconds from `since` to now; `since` moves on to now.
double Lap(StepClock::time_point& since) {
    const StepClock::time_point now = StepClock::now();
    const double seconds = std::chrono::duration<double>(now - since).count();
    since = now;
    return seconds;
}
}  // namespace

void Scene::Step(float deltaSeconds) {
    StepClock::time_point mark = StepClock::now();
    time.Advance(deltaSeconds);
    input.BeginFrame();
    TickSystems(FramePhase::Input);
    timings.input = Lap(mark);
    // The size is read anew on each pass, so a component enabled by another's Start gets its own
    // Start in this frame too.
    for (size_t i = 0; i < startQueue.size(); ++i) {
        Component* c = startQueue[i].Get();
        if (c && c->live && !c->started) {
            c->started = true;
            c->Start();
        }
    }
    startQueue.clear();
    // Keeps CompactLive from shifting entries under the index. A component first enabled during
    // the walk is appended but not yet started, so its first Update comes in the next Step.
    walkingLive = true;
    for (size_t i = 0; i < live.size(); ++i) {
        Component* c = live[i];
        if (c && c->started && !c->destroyRequested) {
            c->Update();
        }
    }
    walkingLive = false;
    timings.update = Lap(mark);
    routines.Tick();
    TickSystems(FramePhase::AfterUpdate);
    timings.routinesAndTweens = Lap(mark);
    walkingLive = true;
    for (size_t i = 0; i < live.size(); ++i) {
        Component* c = live[i];
        if (c && c->started && !c->destroyRequested) {
            c->LateUpdate();
        }
    }
    walkingLive = false;
    timings.lateUpdate = Lap(mark);
    timings.layout = 0;
    timings.drawData = 0;
    TickSystems(FramePhase::Layout);
}

double Scene::SecondsUntilScheduledWork() const {
    double soonest = routines.SecondsUntilDue();
    for (const SceneSystem* system : systems) {
        soonest = std::min(soonest, system->SecondsUntilWork());
    }
    return soonest;
}

void Scene::TickSystems(FramePhase phase) {
    StepClock::time_point mark = StepClock::now();
    for (size_t i = 0; i < systems.size(); ++i) {
        SceneSystem* system = systems[i];
        system->Tick(phase);
        if (phase == FramePhase::Layout) {
            (system->Order() < SceneSystem::DrawDataOrder ? timings.layout : timings.drawData) += Lap(mark);
        }
        // A system created meanwhile (a click that enables the scene's first layout group creates the layout
        // system) is inserted in order, perhaps before this one: carry on after this one, so that nothing
        // runs twice in a phase (the pointer events of a frame would be handled again). The new one joins
        // from the next phase.
        if (auto at = std::find(systems.begin(), systems.end(), system); at != systems.end()) {
            // With systems A, B, C, a system X inserted before B while B ticks moves B from index
            // 1 to 2; i follows, and C is next.
            i = size_t(at - systems.begin());
        }
    }
}

void Scene::Render(DrawData& out) {
    out.Clear();
    out.displayWidth = display.Width();
    out.displayHeight = display.Height();
    for (size_t i = 0; i < systems.size(); ++i) {
        systems[i]->Draw(out);
    }
}

void Scene::EndFrame() {
    // Teardown callbacks may destroy more components, which are appended and freed in this same
    // loop. Objects they destroy are picked up by the loop below.
    for (size_t i = 0; i < destroyComponents.size(); ++i) {
        Component* c = destroyComponents[i].Get();
        if (!c) {
            continue;
        }
        GameObject& owner = *c->owner;
        TearDownComponent(*c);
        auto& list = owner.components;
        auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
        if (it != list.end()) {
            // Taken out first, so that the destructor runs once the list is whole again and not in
            // the middle of the erase.
            std::unique_ptr<Component> doomed = std::move(*it);
            list.erase(it);
        }
    }
    destroyComponents.clear();
    for (size_t i = 0; i < destroyObjects.size(); ++i) {
        GameObject* o = destroyObjects[i].Get();
        if (!o) {
            continue;
        }
        DestroyTree(*o);
        auto& list = o->parent ? o->parent->children : roots;
        auto it = std::find_if(list.begin(), list.end(), [o](const auto& p) { return p.get() == o; });
        if (it != list.end()) {
            std::unique_ptr<GameObject> doomed = std::move(*it);
            list.erase(it);
        }
        MarkVisualChange();
    }
    destroyObjects.clear();
    CompactLive();
}

void Scene::CompactLive() {
    if (liveHoles == 0 || walkingLive) {
        return;
    }
    std::erase(live, nullptr);
    for (size_t i = 0; i < live.size(); ++i) {
        // [A, null, C] becomes [A, C] and C's slot goes from 2 to 1; DisableNow relies on the slot
        // to find the entry.
        live[i]->updateSlot = int(i);
    }
    liveHoles = 0;
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyRequested) {
        return;
    }
    // Marks the whole subtree while only its top is queued, so destroying a descendant afterwards
    // does nothing.
    RequestDestroy(*object);
    destroyObjects.emplace_back(object);
}

void Scene::RequestDestroy(GameObject& object) {
    object.destroyRequested = true;
    for (auto& child : object.children) {
        RequestDestroy(*child);
    }
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyRequested) {
        return;
    }
    component->destroyRequested = true;
    destroyComponents.emplace_back(component);
}

void Scene::TearDownComponent(Component& c) {
    routines.StopAll(&c);
    if (c.live) {
        DisableNow(c);
    }
    c.destroyRequested = true;
    if (c.awoken) {
        // Cleared so that a second teardown of the same component does not call OnDestroy twice.
        // One that never woke gets no OnDestroy.
        c.awoken = false;
        c.OnDestroy();
    }
    // Repeated because OnDisable or OnDestroy may have started routines, and an entry must not
    // keep a pointer to a freed owner.
    routines.StopAll(&c);
}

// Only runs the callbacks, an object's own before its children's. The memory is freed when the
// caller lets go of the top object, so the callbacks can still reach the rest of the tree.
void Scene::DestroyTree(GameObject& object) {
    object.destroyRequested = true;
    for (size_t i = 0; i < object.components.size(); ++i) {
        TearDownComponent(*object.components[i]);
    }
    for (size_t i = 0; i < object.children.size(); ++i) {
        DestroyTree(*object.children[i]);
    }
}

GameObject* Scene::FindObject(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        for (const auto& root : roots) {
            if (root->Name() == rootName) {
                if (GameObject* found = root->Find(nameOrPath.substr(slash + 1))) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    std::vector<const GameObject*> stack;
    // Pushed in reverse so that the first root comes off the stack first: roots A (child A1) and B
    // are visited as A, A1, B. Inactive objects are matched too.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        stack.push_back(it->get());
    }
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        if (o->Name() == nameOrPath) {
            return const_cast<GameObject*>(o);
        }
        for (auto it = o->children.rbegin(); it != o->children.rend(); ++it) {
            stack.push_back(it->get());
        }
    }
    return nullptr;
}

namespace {
// Takes handles as a snapshot, since the callbacks may create or destroy components. It does not
// test awoken itself; the callers do so just before each call. Inactive subtrees are left out.
void CollectAwoken(GameObject& object, std::vector<Handle<Component>>& out) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (const auto& c : object.Components()) {
        if (!c->IsDestroyRequested()) {
            out.emplace_back(c.get());
        }
    }
    for (const auto& child : object.Children()) {
        CollectAwoken(*child, out);
    }
}
}  // namespace

void Scene::SetApplicationPaused(bool paused) {
    std::vector<Handle<Component>> targets;
    for (const auto& root : roots) {
        CollectAwoken(*root, targets);
    }
    for (auto& h : targets) {
        if (Component* c = h.Get(); c && c->awoken) {
            c->OnApplicationPause(paused);
        }
    }
}

void Scene::Shutdown() {
    if (shutDown) {
        return;
    }
    shutDown = true;
    std::vector<Handle<Component>> targets;
    for (const auto& root : roots) {
        CollectAwoken(*root, targets);
    }
    for (auto& h : targets) {
        if (Component* c = h.Get(); c && c->awoken) {
            c->OnApplicationQuit();
        }
    }
    // Last root first, so objects made early (managers) outlive what was built on them.
    while (!roots.empty()) {
        // Off the list before its callbacks run, so FindObject no longer reaches it. The loop
        // tests the list afresh, so roots created by those callbacks are destroyed too.
        std::unique_ptr<GameObject> root = std::move(roots.back());
        roots.pop_back();
        DestroyTree(*root);
        root.reset();
    }
    live.clear();
    startQueue.clear();
    awakeQueue.clear();
    destroyObjects.clear();
    destroyComponents.clear();
}

}  // namespace engine
