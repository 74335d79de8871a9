/*
 * Spawned starts one vertical slide and resets the state, and Update then shrinks the drop, leaves
 * droplets on a timer and watches for the end. Two flags carry the phases: startDropping while it
 * slides, waitForDrops once StopDropping has run, whether the slide finished or the drop shrank
 * too far. Die is called from Update, after the fade callbacks have emptied activeDrops.
 */
#include "game/Theme/_Theme_Rain/RainDropSlow.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/fx/Random.h"
#include "engine/ui/Graphic.h"
#include "game/Theme/UIAnimation.h"
#include "game/Theme/_Theme_Rain/RainDropTrail.h"

namespace Bramwick::Tilecraft {

void RainDropSlow::Spawned() {
    engine::RectTransform* spawner = ParentRectT();
    if (!spawner) {
        return;
    }
    trail = &RainDropTrail::Of(*spawner, rainDropTemplate);
    const float side = Rng().Range(minSize, maxSize);
    RectT().SetSizeDelta({side, side});
    const engine::Vector2 size = ParentSize();
    // With a parent height of 800 and a side of 40 the drop starts at y 420 and heads for -420,
    // half its first side beyond each edge.
    RectT().SetAnchoredPosition({Rng().Range(-size.x / 2, size.x / 2), (side + size.y) / 2});
    UIAnimation& slide =
        UIAnimation::PositionY(RectT(), (-size.y - side) / 2, Rng().Range(minDuration, maxDuration));
    slide.OnAnimationFinished = [this](engine::GameObject&) { StopDropping(); };
    slide.Play();
    startDropping = true;
    waitForDrops = false;
    nextDropTimer = 0;
    nextDropDir = true;
}

void RainDropSlow::Update() {
    const float dt = GetTime().DeltaTime();
    if (startDropping) {
        const engine::Vector2 shrunk = RectT().SizeDelta() - engine::Vector2{shrinkRate, shrinkRate} * dt;
        RectT().SetSizeDelta(shrunk);
        // With the defaults a 30-unit drop gets here after (30 - 12) / 2 = 9 seconds, possibly
        // before its slide ends; a 50-unit one would need 19, so its slide ends first.
        if (shrunk.x <= minShrinkSize) {
            // It holds on where it is.
            UIAnimation::DestroyAllAnimations(GetGameObject());
            StopDropping();
        } else {
            nextDropTimer += dt;
            if (nextDropTimer >= rainDropSpacing) {
                // Restarting from zero discards the overshoot, so a frame leaves at most one
                // droplet.
                nextDropTimer = 0;
                LeaveDroplet();
            }
        }
    }
    // Checked after the shrinking step, so a drop that stops with no live droplets dies in the
    // same frame.
    if (waitForDrops && activeDrops.empty()) {
        waitForDrops = false;
        Die();
    }
}

void RainDropSlow::StopDropping() {
    startDropping = false;
    waitForDrops = true;
}

void RainDropSlow::LeaveDroplet() {
    engine::GameObject* droplet = trail ? trail->TakeDroplet() : nullptr;
    engine::Graphic* graphic = droplet ? droplet->GetComponent<engine::Graphic>() : nullptr;
    if (!graphic) {
        return;
    }
    droplet->Transform().SetSizeDelta(RectT().SizeDelta() * rainDropScaleDown);
    // Sides alternate: with an offset of 4, one droplet lands 0 to 4 to the right and the next 0
    // to 4 to the left.
    const float aside = Rng().Range(0.0f, nextDropDir ? rainDropOffset : -rainDropOffset);
    nextDropDir = !nextDropDir;
    droplet->Transform().SetAnchoredPosition(RectT().AnchoredPosition() + engine::Vector2{aside, 0});
    activeDrops.push_back(droplet);
    UIAnimation& fade = UIAnimation::Color(*graphic, engine::Color{1, 1, 1, 0}, rainDropFadeDuration);
    fade.startDelay = rainDropStayDuration;
    // Droplets and drops live under the same spawner and go with it, so the drop outlives every callback.
    fade.OnAnimationFinished = [this](engine::GameObject& faded) { DropletFaded(faded); };
    fade.Play();
}

void RainDropSlow::DropletFaded(engine::GameObject& droplet) {
    std::erase(activeDrops, &droplet);
    if (trail) {
        trail->ReturnDroplet(droplet);
    }
}

}  // namespace Bramwick::Tilecraft
