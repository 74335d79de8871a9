/*
 * Counts a scene's objects by recursing from each root; an object adds 1 for itself, so a root
 * with two childless children gives 3.
 */
#include "engine/testing/CountObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

int CountWithChildren(const GameObject& object) {
    int n = 1;
    for (const auto& child : object.Children()) {
        n += CountWithChildren(*child);
    }
    return n;
}

}  // namespace

int CountObjects(const Scene& scene) {
    int total = 0;
    for (const auto& root : scene.Roots()) {
        total += CountWithChildren(*root);
    }
    return total;
}

}  // namespace engine
