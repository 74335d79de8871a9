#include "engine/ui/LayoutController.h"

#include "engine/core/Scene.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/LayoutSystem.h"

namespace engine {

void LayoutController::SetDirty() {
    GetScene().Service<LayoutQueue>().Mark(Transform());
}

bool LayoutController::ChangedSinceLayout() const {
    return Transform().GetRect().Size() != laidOutSize;
}

void LayoutController::RememberLayout() {
    laidOutSize = Transform().GetRect().Size();
}

void LayoutController::OnEnable() {
    GetScene().Service<LayoutSystem>().Register(*this);
    SetDirty();
}

void LayoutController::OnDisable() {
    GetScene().Service<LayoutSystem>().Unregister(*this);
    // Whoever laid this object out with the sizes it reported lays it out again without them.
    SetDirty();
}

}  // namespace engine
