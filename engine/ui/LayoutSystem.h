#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/SceneSystem.h"

namespace engine {

class ContentSizeFitter;
class GameObject;
class LayoutController;
class LayoutGroup;
class RectTransform;
class Scene;

// Lays out, once per frame and before graphics are rebuilt, what changed since the last layout: layout
// controllers marked dirty (through the LayoutQueue, which texts and layout elements report to) and those
// whose own size or whose children (added, removed, shown, hidden, resized) changed. Each changed object is
// laid out from its layout root, the top of the unbroken chain of layout groups above it, as a whole: per
// axis, horizontal first, sizes are computed bottom up and then set top down, so a fitter sees its content's
// size and a child sees its parent's. Frames in which nothing visible changed cost one comparison.
class LayoutSystem : public SceneSystem {
  public:
    explicit LayoutSystem(Scene& scene) : scene(scene) {}

    int Order() const override { return 100; }
    void Tick(FramePhase phase) override;

    // Lays out the controllers of the chain that starts at `root` now, changed or not.
    void LayoutNow(RectTransform& root);

    // Objects whose layout controllers ran in the last frame (0 when nothing had changed).
    int LaidOutLastFrame() const { return laidOut; }

  private:
    friend class LayoutController;

    // The controllers of one object of a chain.
    struct Node {
        LayoutGroup* group = nullptr;
        ContentSizeFitter* fitter = nullptr;
    };

    void Register(LayoutController& controller);
    void Unregister(LayoutController& controller);
    // Fills `roots` with the layout roots of everything that changed; false when there is none.
    bool CollectRoots();
    void AddRoot(RectTransform& changed);
    static RectTransform* FindRoot(RectTransform& changed);
    // The object's active layout group and fitter.
    static Node ControllersOf(GameObject& object);
    static void CollectChain(GameObject& object, std::vector<Node>& out);
    void LayoutChain(RectTransform& root, std::vector<Node>& chain);

    Scene& scene;
    std::vector<LayoutController*> controllers;
    std::vector<std::pair<int, RectTransform*>> roots;  // depth, root
    std::vector<Node> nodes;
    uint64_t settledVersion = 0;
    int laidOut = 0;
    bool running = false;
};

}  // namespace engine
