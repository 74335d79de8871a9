/*
 * Lays a tilted glow inside a clipped child of the button and returns the clip with the glow's
 * starting x.
 */
#include "scene/ButtonLight.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ShapeTextures.h"
#include "scene/SceneKit.h"

namespace scene {

using Kit = SceneKit;

ButtonLight AddButtonLight(engine::Button& button, float bandWidth, float alpha) {
    engine::GameObject& root = button.GetGameObject();
    // Read once here, so the button must already have its final size.
    const engine::Vector2 size = root.Transform().GetRect().Size();
    const float radius = size.y / 2;
    engine::GameObject& clip = Kit::Stretched(root, "FlowingLight");
    clip.Transform().SetOffsetMin({radius, 0});
    clip.Transform().SetOffsetMax({-radius, 0});
    clip.AddComponent<engine::RectMask>();
    ButtonLight light;
    light.clip = &clip;
    // A 400 by 100 button with a 60 wide band gives -(300 + 60) / 2 = -180: before tilting, the
    // band's right edge meets the clip's left edge at -150.
    light.start = -(size.x - 2 * radius + bandWidth) / 2;
    engine::GameObject& band =
        Kit::Placed(clip, "Light", Kit::Centre, {light.start, 0}, {bandWidth, size.y * 1.6f});
    band.Transform().SetLocalEulerZ(-18);
    Kit::Picture(band, Kit::Shapes(root).Glow(128), engine::Color{1, 1, 1, alpha});
    return light;
}

}  // namespace scene
