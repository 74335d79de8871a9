/*
 * Keeps the scene tree consistent while objects are activated, moved, reordered and torn down. An
 * object sits as a unique_ptr in its parent's `children` or, as a root, in the scene's `roots`, so
 * a move carries that pointer between lists and `parent` has to change with it. Active state flows
 * downwards: SetActive and SetParent recompute the object's effective flag, and
 * UpdateActiveInHierarchy hands a change on to the children.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene(&scene), name(std::move(name)), transform(*this) {}

// Both lists are cleared by hand because members die in reverse order of declaration, which would
// destroy `components` before `children`.
GameObject::~GameObject() {
    MarkDead();
    // Children first, then components: a component's destructor may still look at its own object.
    children.clear();
    components.clear();
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) {
        return;
    }
    activeSelf = active;
    scene->MarkVisualChange();
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf;
    // The children's flags build on this one, so an unchanged value ends the walk: toggling
    // activeSelf under an inactive parent gets no further than here.
    if (now == activeInHierarchy) {
        return;
    }
    activeInHierarchy = now;
    scene->ActivationChanged(*this);
    // The callbacks above may have changed the tree; walk what is there now.
    for (size_t i = 0; i < children.size(); ++i) {
        // Passes the member, not `now`, since a callback may have switched this object again.
        children[i]->UpdateActiveInHierarchy(activeInHierarchy);
    }
}

GameObject& GameObject::CreateChild(std::string childName) {
    return scene->CreateObject(std::move(childName), this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.owner = this;
    components.push_back(std::move(component));
    // Owner and list entry come first, so the component can be reached through its object when the
    // scene refreshes it.
    scene->RefreshComponent(ref);
    return ref;
}

size_t GameObject::SiblingCount() const {
    return parent ? parent->children.size() : scene->roots.size();
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent; p; p = p->parent) {
        if (p == &ancestor) {
            return true;
        }
    }
    return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent) {
        return;
    }
    // A cycle would cut the subtree off from the roots and make walks up `parent` endless.
    // IsChildOf does not count the object itself, hence the separate test.
    if (newParent == this || (newParent && newParent->IsChildOf(*this))) {
        Log::Error("[GameObject] cannot move '" + name + "' under itself or its own descendant");
        return;
    }
    // Read while the old parent chain is still in place; the same calls after the move would
    // answer for the new one.
    Vector3 worldPosition = transform.Position();
    Vector2 worldScale = transform.LossyScale();
    float worldRotation = transform.LocalEulerZ();
    for (const RectTransform* t = transform.Parent(); t; t = t->Parent()) {
        worldRotation += t->LocalEulerZ();
    }

    auto& from = parent ? parent->children : scene->roots;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Taken out of the slot before the erase, which would otherwise delete this object.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    auto& to = newParent ? newParent->children : scene->roots;
    to.push_back(std::move(self));
    parent = newParent;

    transform.UpdateRect();
    if (worldPositionStays) {
        float parentRotation = 0;
        Vector2 parentScale{1, 1};
        if (const RectTransform* p = transform.Parent()) {
            parentScale = p->LossyScale();
            for (const RectTransform* t = p; t; t = t->Parent()) {
                parentRotation += t->LocalEulerZ();
            }
        }
        // Angles add up along the chain: 30 under a parent at 20 is 50 in the world, so under a
        // new parent at 15 the local angle becomes 35. Scales divide instead, and a parent scale
        // of 0 gives 0 rather than a division by zero.
        transform.localEulerZ = worldRotation - parentRotation;
        transform.localScale.x = parentScale.x != 0 ? worldScale.x / parentScale.x : 0;
        transform.localScale.y = parentScale.y != 0 ? worldScale.y / parentScale.y : 0;
        transform.SetPosition(worldPosition);
    }
    transform.MarkWorldDirty();
    // Other canvas groups are above it now.
    scene->CanvasGroupsChanged();
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy : true);
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent ? parent->children : scene->roots;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            return int(i);
        }
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent ? parent->children : scene->roots;
    int current = GetSiblingIndex();
    int target = std::clamp(index, 0, int(list.size()) - 1);
    if (current < 0 || current == target) {
        return;
    }
    std::unique_ptr<GameObject> self = std::move(list[size_t(current)]);
    list.erase(list.begin() + current);
    // `target` is the final index, with no correction for the erase: moving A to 2 in A B C D
    // leaves B C D, and inserting at 2 gives B C A D.
    list.insert(list.begin() + target, std::move(self));
    scene->MarkVisualChange();
}

// Goes down one name per step and takes the first child that matches, without trying a later
// sibling of the same name if the rest of the path fails. Inactive objects are found too; an empty
// path gives null.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : node->children) {
            if (child->name == part) {
                next = child.get();
                break;
            }
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node == this ? nullptr : const_cast<GameObject*>(node);
}

}  // namespace engine
