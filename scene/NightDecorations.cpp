#include "engine/core/Scene.h"
#include "game/Theme/ObjectSpawner.h"
#include "game/Theme/_Theme_Night/StarImage.h"
#include "game/Theme/_Theme_Night/StarMove.h"
#include "scene/DecorationKit.h"
#include "scene/DecorationSets.h"

namespace scene::DecorationSets {

namespace {

using Bramwick::ObjectSpawner;
using Bramwick::Tilecraft::StarImage;
using Bramwick::Tilecraft::StarMove;
using Kit = DecorationKit;

constexpr engine::Color Starlight{1, 0.96f, 0.82f, 1};
// The trail lies along the shooting star's path, behind it.
constexpr float TrailDegrees = 18.43f;  // atan(500 / 1500)
constexpr engine::Vector2 TrailSize{320, 6};

// A twinkle: a four-pointed glint in a soft halo.
engine::PrefabPtr Twinkle(engine::GameObject& root) {
    engine::TexturePtr glint = Kit::Shapes(root).Star(64, 4, 0.22f);
    return Kit::Item<StarImage>(
        "Star", Kit::Shapes(root).Glow(64), Starlight.WithAlpha(0.45f), {30, 30}, [glint](StarImage& star) {
            star.minSize = 28;
            star.maxSize = 72;
            star.minDuration = 1.5f;
            star.maxDuration = 3;
            engine::GameObject& centre = SceneKit::Stretched(star.GetGameObject(), "Glint");
            Kit::Picture(centre, glint, Starlight);
        });
}

// A shooting star: a bright head and a trail fading behind it.
engine::PrefabPtr Shooting(engine::GameObject& root) {
    engine::TexturePtr trail = Kit::Shapes(root).Streak(int(TrailSize.x), 12);
    return Kit::Item<StarMove>("ShootingStar", Kit::Shapes(root).Glow(48), Starlight, {24, 24},
                               [trail](StarMove& star) {
                                   star.minSize = 18;
                                   star.maxSize = 26;
                                   star.minDuration = 1.1f;
                                   star.maxDuration = 1.6f;
                                   engine::GameObject& tail = SceneKit::Child(star.GetGameObject(), "Trail");
                                   tail.Transform().SetPivot({0, 0.5f});
                                   tail.Transform().SetSizeDelta(TrailSize);
                                   tail.Transform().SetLocalEulerZ(TrailDegrees);
                                   Kit::Picture(tail, trail, Starlight.WithAlpha(0.7f));
                               });
}

// Stars twinkle all over the sky; now and then one shoots across it.
void Build(engine::GameObject& root) {
    Kit::Root(root, 0.9f);
    Kit::Spawner<ObjectSpawner>(root, "Twinkles", Twinkle(root), 0.15f);
    Kit::Spawner<ObjectSpawner>(root, "ShootingStars", Shooting(root), 6.5f);
}

}  // namespace

engine::PrefabPtr Night() {
    return engine::MakePrefab("NightDecorations", Build);
}

}  // namespace scene::DecorationSets
