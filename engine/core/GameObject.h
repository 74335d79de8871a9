/*
 * Declares the scene node and defines its component lookups, which are templates and so live in
 * the header. AddComponent builds a component and passes it to Attach, which stores it and lets
 * the scene refresh it. The lookups match by dynamic_cast, so asking for a base class finds
 * derived components, and they pass over components whose destruction has been requested. Searches
 * downwards share CollectInChildren; the search upwards follows `parent`.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"

namespace engine {

class Component;
class Scene;

// A node of the scene: a name, an active flag, a rectangle transform, children in sibling order and
// components. The scene owns roots, objects own their children and components; everything else holds Handles.
class GameObject : public Object {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    Scene& GetScene() const { return *scene; }
    RectTransform& Transform() { return transform; }
    const RectTransform& Transform() const { return transform; }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    bool ActiveSelf() const { return activeSelf; }
    // The cached result of activeSelf combined with the parent's own effective state; false
    // whenever an ancestor is switched off, even if ActiveSelf is true.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyRequested() const { return destroyRequested; }

    // Hierarchy.
    GameObject* Parent() const { return parent; }
    size_t ChildCount() const { return children.size(); }
    GameObject* Child(size_t index) const {
        return index < children.size() ? children[index].get() : nullptr;
    }
    // Owning pointers in sibling order. Creating, moving or reordering children changes this
    // vector, so don't do that while iterating over it.
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
    GameObject& CreateChild(std::string childName);
    // Moves the object under `newParent` (null: a root). With worldPositionStays the object keeps its place
    // on screen; otherwise it keeps its local values.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // SiblingCount includes this object, so with 4 siblings the last index is 3.
    void SetAsLastSibling() { SetSiblingIndex(int(SiblingCount()) - 1); }
    bool IsChildOf(const GameObject& ancestor) const;
    // A descendant by a slash-separated path of names ("Panel/Title"), or null.
    GameObject* Find(std::string_view path) const;

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // Unlike the lookups, this also shows components whose destruction has been requested.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // The prefab that built this object, if any (used to clone it).
    const PrefabPtr& SourcePrefab() const { return prefab; }

  private:
    friend class Scene;
    friend class RectTransform;
    friend class Component;

    Component& Attach(std::unique_ptr<Component> component);
    size_t SiblingCount() const;
    void UpdateActiveInHierarchy(bool parentActive);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Scene* scene;
    std::string name;
    // Held by value and constructed with a reference to this object.
    RectTransform transform;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;  // set when attached to the scene
    bool destroyRequested = false;
    // Not owning; null for a root. It must name the object whose `children` holds this one,
    // because sibling lookups choose their list by it.
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    PrefabPtr prefab;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // The reference is taken before the pointer is moved away; it stays good because only
    // ownership changes hands, not the component's place on the heap. Attach has refreshed the
    // component by the time the caller gets it.
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

// The earliest attached match wins. The object's active state plays no part.
template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components) {
        if (c->IsDestroyRequested()) {
            continue;
        }
        if (auto* t = dynamic_cast<T*>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) {
            out.push_back(t);
        }
    }
    return out;
}

// Depth first: an object's own components, then each child's subtree in sibling order. `out` is
// appended to, so a firstOnly caller has to pass it empty; otherwise the check after the first
// child would stop the search early.
template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    // Leaves out the whole subtree, as nothing below an inactive object is active in the
    // hierarchy.
    if (!includeInactive && !activeInHierarchy) {
        return;
    }
    for (const auto& c : components) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) {
            out.push_back(t);
            if (firstOnly) {
                return;
            }
        }
    }
    for (const auto& child : children) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) {
            return;
        }
    }
}

// Starts with this object itself, so its own component comes before one in a child. Null if
// nothing matches, or if this object is inactive and includeInactive is false.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

// Also starts with this object and then climbs to the root, so the nearest match wins. Inactive
// objects are searched as well.
template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent) {
        if (T* t = o->GetComponent<T>()) {
            return t;
        }
    }
    return nullptr;
}

// Defined here because it needs the complete GameObject. `owner` is set in Attach, after the
// component's constructor has run, so a constructor can't use this.
template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

}  // namespace engine
