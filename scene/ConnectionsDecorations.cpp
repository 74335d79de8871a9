/*
 * Builds a background prefab whose spawner is given two templates, a glowing dot and a line to
 * link dots with, both in one colour under a shared root.
 */
#include "engine/core/Scene.h"
#include "game/Theme/UILine.h"
#include "game/Theme/_Theme_Connections/ConnectionSpawner.h"
#include "game/Theme/_Theme_Connections/DotImage.h"
#include "scene/DecorationKit.h"
#include "scene/DecorationSets.h"

namespace scene::DecorationSets {

namespace {

using Bramwick::Tilecraft::ConnectionSpawner;
using Bramwick::Tilecraft::DotImage;
using Kit = DecorationKit;

// Fully opaque, since the softening comes from the alpha given to the root; dots and links share
// it so they match.
constexpr engine::Color Aqua{0.62f, 0.96f, 0.94f, 1};

// Dots drift across the screen and draw faint threads to the ones near them, like a slowly moving
// constellation.
void Build(engine::GameObject& root) {
    Kit::Root(root, 0.85f);
    auto dot = Kit::Item<DotImage>("Dot", Kit::Shapes(root).Glow(48), Aqua, {36, 36}, [](DotImage& d) {
        d.speed = 45;
        d.fadeDuration = 3;
    });
    // The last argument is the seconds between dots, so a smaller value makes a denser field.
    auto& spawner = Kit::Spawner<ConnectionSpawner>(root, "Dots", dot, 0.8f);
    spawner.dotLineThreshold1 = 300;
    spawner.dotLineThreshold2 = 80;
    spawner.uiLineTemplate = engine::MakePrefab("Link", [](engine::GameObject& line) {
        // The link's rect covers its whole parent, so as a raycast target it could catch taps far
        // from the visible thread.
        line.Transform().Stretch();
        auto& graphic = line.AddComponent<Bramwick::UILine>();
        graphic.thickness = 2.5f;
        graphic.lineRoundness = 3;
        graphic.SetColor(Aqua);
        graphic.SetRaycastTarget(false);
    });
}

}  // namespace

engine::PrefabPtr Connections() {
    return engine::MakePrefab("ConnectionsDecorations", Build);
}

}  // namespace scene::DecorationSets
