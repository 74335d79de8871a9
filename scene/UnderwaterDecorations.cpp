#include "engine/core/Scene.h"
#include "engine/fx/AnimationCurve.h"
#include "game/Theme/_Theme_Underwater/BubbleImage.h"
#include "game/Theme/_Theme_Underwater/BubbleSpawner.h"
#include "scene/DecorationKit.h"
#include "scene/DecorationSets.h"

namespace scene::DecorationSets {

namespace {

using Bramwick::Tilecraft::BubbleImage;
using Bramwick::Tilecraft::BubbleSpawner;
using engine::AnimationCurve;
using engine::Keyframe;
using Kit = DecorationKit;

// Bubbles rise in little clusters from the depths, gathering speed as they go and wobbling from side to side.
void Build(engine::GameObject& root) {
    Kit::Root(root, 0.9f);
    auto bubble = Kit::Item<BubbleImage>(
        "Bubble", Kit::Shapes(root).Bubble(96), {0.85f, 0.97f, 1, 1}, {30, 30}, [](BubbleImage& b) {
            b.minSize = 20;
            b.maxSize = 60;
            b.minDuration = 8;
            b.maxDuration = 16;
            // Slow off the bottom, then steady.
            b.floatAnimCurve = AnimationCurve{Keyframe{0, 0, 0, 0.6f}, Keyframe{1, 1, 1.2f, 1.2f}};
            b.swayAnimCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
        });
    auto& spawner = Kit::Spawner<BubbleSpawner>(root, "Bubbles", bubble, 1.4f);
    spawner.minBubbleGroupSize = 2;
    spawner.maxBubbleGroupSize = 6;
    spawner.minBubbleOffset = 10;
    spawner.maxBubbleOffset = 70;
}

}  // namespace

engine::PrefabPtr Underwater() {
    return engine::MakePrefab("UnderwaterDecorations", Build);
}

}  // namespace scene::DecorationSets
