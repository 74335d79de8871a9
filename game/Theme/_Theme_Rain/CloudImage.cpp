/*
 * Picks a picture and a place, then derives the trip and both fades from the distance left to the
 * exit.
 */
#include "game/Theme/_Theme_Rain/CloudImage.h"

#include <cmath>

#include "engine/fx/Random.h"
#include "engine/ui/Image.h"
#include "game/Theme/UIAnimation.h"

namespace Bramwick::Tilecraft {

void CloudImage::Spawned() {
    // A fade-out still waiting from an earlier trip would otherwise hit this one.
    StopAllRoutines();
    engine::Image* image = GetComponent<engine::Image>();
    if (image && !cloudSprites.empty()) {
        image->SetSprite(cloudSprites[size_t(Rng().Range(0, int(cloudSprites.size())))]);
        image->SetNativeSize();
    }
    const engine::Vector2 size = ParentSize();
    const engine::Vector2 position = RandomPointInside(size);
    RectT().SetAnchoredPosition(position);
    const float across = Rng().Range(minDuration, maxDuration);
    const float width = RectT().Width();
    const float exitX = -size.x / 2 - width / 2;
    // In a rectangle 1000 wide, a cloud 200 wide at x = 300 exits at -600, so it covers 900 / 1200
    // of the full path: 18 of 24 seconds, with fades of 6.
    const float seconds = across * std::fabs((position.x - exitX) / (size.x + width));
    const float fade = seconds / 3;
    FadeIn(fade);
    UIAnimation::PositionX(RectT(), exitX, seconds).Play();
    StartRoutine(FadeOutAfter(seconds - fade, fade));
}

engine::Routine CloudImage::FadeOutAfter(float seconds, float fade) {
    co_await engine::Wait{seconds};
    FadeOut(fade);
}

}  // namespace Bramwick::Tilecraft
