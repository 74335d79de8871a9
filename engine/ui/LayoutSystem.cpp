/*
 * Turns reported and detected changes into layout roots and lays out the chain below each. In the
 * layout phase Tick alternates between CollectRoots and LayoutChain until no root is found or the
 * pass limit is reached, because laying out one chain can mark or resize something else. LayoutNow
 * runs the same LayoutChain at once for a single root. The `running` flag tells it whether the
 * shared node list is already in use.
 */
#include "engine/ui/LayoutSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutQueue.h"

namespace engine {

namespace {

// A layout that keeps changing itself (a component that resizes what laid it out) is cut off here; the rest
// waits for the next frame.
constexpr int MaxPassesPerFrame = 8;

int Depth(const RectTransform& rect) {
    int depth = 0;
    for (const RectTransform* p = rect.Parent(); p; p = p->Parent()) {
        ++depth;
    }
    return depth;
}

}  // namespace

void LayoutSystem::Register(LayoutController& controller) {
    controller.registryIndex = int(controllers.size());
    controllers.push_back(&controller);
}

void LayoutSystem::Unregister(LayoutController& controller) {
    int index = controller.registryIndex;
    // A controller that is not registered has index -1 or a slot that holds another one, so a
    // repeated call does nothing.
    if (index < 0 || size_t(index) >= controllers.size() || controllers[size_t(index)] != &controller) {
        return;
    }
    // Fills the gap with the last controller, which avoids shifting the others. The removed one's
    // index is reset last because it may itself be the last entry, in which case the line before
    // has just written to it.
    controllers[size_t(index)] = controllers.back();
    controllers[size_t(index)]->registryIndex = index;
    controllers.pop_back();
    controller.registryIndex = -1;
}

void LayoutSystem::Tick(FramePhase phase) {
    if (phase != FramePhase::Layout) {
        return;
    }
    laidOut = 0;
    const LayoutQueue* queue = scene.FindService<LayoutQueue>();
    if ((!queue || queue->Empty()) && scene.VisualVersion() == settledVersion) {
        return;
    }
    running = true;
    for (int pass = 0; pass < MaxPassesPerFrame; ++pass) {
        if (!CollectRoots()) {
            running = false;
            // Taken only after a pass that found nothing, so changes made by the layouts
            // themselves count as seen and do not wake the next frame.
            settledVersion = scene.VisualVersion();
            return;
        }
        for (const auto& root : roots) {
            LayoutChain(*root.second, nodes);
        }
    }
    running = false;
    Log::Warning("[LayoutSystem] layout still changing after " + std::to_string(MaxPassesPerFrame) +
                 " passes in one frame");
}

bool LayoutSystem::CollectRoots() {
    roots.clear();
    if (auto* queue = scene.FindService<LayoutQueue>(); queue && !queue->Empty()) {
        // Take empties the queue first, so marks made while laying out go to a fresh list for the
        // next pass. Handles whose rectangle is gone yield null and are skipped.
        for (const auto& marked : queue->Take()) {
            if (RectTransform* rect = marked.Get()) {
                AddRoot(*rect);
            }
        }
    }
    for (LayoutController* controller : controllers) {
        if (controller->ChangedSinceLayout()) {
            AddRoot(controller->Transform());
        }
    }
    // Parents first: laying out a root may resize the roots below it.
    std::sort(roots.begin(), roots.end());
    // Several changes under one group lead to the same root. Sorting has put those equal pairs
    // side by side, as unique needs.
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    return !roots.empty();
}

void LayoutSystem::AddRoot(RectTransform& changed) {
    if (RectTransform* root = FindRoot(changed)) {
        roots.emplace_back(Depth(*root), root);
    }
}

RectTransform* LayoutSystem::FindRoot(RectTransform& changed) {
    GameObject& object = changed.GetGameObject();
    if (!object.ActiveInHierarchy() || object.IsDestroyRequested()) {
        return nullptr;
    }
    Node own = ControllersOf(object);
    RectTransform* root = own.group || own.fitter ? &changed : nullptr;
    // Climbs only while each parent has an active group. For a label in group B inside group A,
    // the root becomes A; a parent without a group ends the climb. An object with no controller
    // and no group above it has no root.
    for (RectTransform* p = changed.Parent(); p && ControllersOf(p->GetGameObject()).group; p = p->Parent()) {
        root = p;
    }
    return root;
}

LayoutSystem::Node LayoutSystem::ControllersOf(GameObject& object) {
    Node node;
    for (const auto& c : object.Components()) {
        auto* controller = dynamic_cast<LayoutController*>(c.get());
        if (!controller || !c->IsActiveAndEnabled()) {
            continue;
        }
        if (controller->PlacesChildren()) {
            // The first active controller of each kind wins. The static casts rely on
            // PlacesChildren telling groups from fitters correctly.
            node.group = node.group ? node.group : static_cast<LayoutGroup*>(controller);
        } else {
            node.fitter = node.fitter ? node.fitter : static_cast<ContentSizeFitter*>(controller);
        }
    }
    return node;
}

void LayoutSystem::CollectChain(GameObject& object, std::vector<Node>& out) {
    Node node = ControllersOf(object);
    if (node.group || node.fitter) {
        out.push_back(node);
    }
    // Parents are added before their children, an order LayoutChain depends on. An object with
    // only a fitter ends the chain, as it places no children.
    if (!node.group) {
        return;
    }
    for (const auto& child : object.Children()) {
        if (child->ActiveInHierarchy()) {
            CollectChain(*child, out);
        }
    }
}

void LayoutSystem::LayoutNow(RectTransform& root) {
    if (!root.GetGameObject().ActiveInHierarchy()) {
        return;
    }
    if (running) {
        // Asked for from inside a layout (a resize callback): the shared list is in use.
        std::vector<Node> chain;
        LayoutChain(root, chain);
        return;
    }
    running = true;
    LayoutChain(root, nodes);
    running = false;
}

void LayoutSystem::LayoutChain(RectTransform& root, std::vector<Node>& chain) {
    chain.clear();
    CollectChain(root.GetGameObject(), chain);
    // The horizontal axis is finished in both directions before the vertical one starts, so
    // heights can be computed from final widths.
    for (auto axis : {RectTransform::Axis::Horizontal, RectTransform::Axis::Vertical}) {
        // Children before parents: a group's sizes come from its children's, a fitter's from its own group's.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            if (it->group) {
                it->group->CalculateLayoutInput(axis);
            }
            // Fitting now lets a parent that keeps its children's sizes see the fitted size.
            if (it->fitter) {
                it->fitter->Fit(axis);
            }
        }
        // Parents before children: a child is placed inside its parent's final rectangle.
        for (const Node& node : chain) {
            // Fits a second time because the parent's SetLayout, which has already run, may have
            // changed this object's size. It comes before the object's own group places children
            // inside that size.
            if (node.fitter) {
                node.fitter->Fit(axis);
            }
            if (node.group) {
                node.group->SetLayout(axis);
            }
        }
    }
    auto remember = [](LayoutController* controller) {
        if (controller) {
            controller->RememberLayout();
        }
    };
    // Recorded only once both axes are done; sizes taken earlier would differ from the final ones
    // and make the next pass lay the chain out again.
    for (const Node& node : chain) {
        remember(node.group);
        remember(node.fitter);
    }
    laidOut += int(chain.size());
}

}  // namespace engine
