/*
 * Replaces the texture and marks the vertices dirty only when it differs.
 */
#include "engine/ui/MeshGraphic.h"

namespace engine {

void MeshGraphic::SetTexture(TexturePtr value) {
    if (texture == value) {
        return;
    }
    texture = std::move(value);
    SetVerticesDirty();
}

}  // namespace engine
