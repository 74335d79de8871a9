/*
 * Any real change to the element queues its own rectangle for layout.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/Scene.h"
#include "engine/ui/LayoutQueue.h"

namespace engine {

void LayoutElement::SetDirty() {
    GetScene().Service<LayoutQueue>().Mark(Transform());
}

}  // namespace engine
