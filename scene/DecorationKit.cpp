/*
 * Applies the look and input rules decorations share: one canvas group on the root governs
 * everything below it, and each picture also opts out of raycasts itself, so it takes no tap under
 * another parent either.
 */
#include "scene/DecorationKit.h"

#include "engine/core/CanvasGroup.h"
#include "engine/core/Scene.h"

namespace scene {

void DecorationKit::Root(engine::GameObject& root, float alpha) {
    root.Transform().Stretch();
    auto& group = root.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(alpha);
    group.SetInteractable(false);
    // Being non-interactable alone would still let the layer swallow taps meant for what lies
    // beneath.
    group.SetBlocksRaycasts(false);
}

engine::Image& DecorationKit::Picture(engine::GameObject& object, engine::TexturePtr texture,
                                      engine::Color color) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetTexture(std::move(texture));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::ShapeTextures& DecorationKit::Shapes(engine::GameObject& object) {
    return object.GetScene().Service<engine::ShapeTextures>();
}

}  // namespace scene
