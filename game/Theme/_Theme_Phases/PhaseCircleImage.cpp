/*
 * Spawned takes a free lane from the lists shared through PhaseLanes, Update moves the shape until
 * its trailing end is out, and the lane then goes back. `isMoving` doubles as the mark that a lane
 * is held, so each lane taken is returned once, whether the sweep finishes or the object is
 * destroyed midway.
 */
#include "game/Theme/_Theme_Phases/PhaseCircleImage.h"

#include "engine/core/Time.h"
#include "engine/fx/Random.h"
#include "game/Theme/_Theme_Phases/PhaseLanes.h"

namespace Bramwick::Tilecraft {

std::vector<float>* PhaseCircleImage::LanesOfDirection() const {
    PhaseLanes* shared = lanes.Get();
    if (!shared) {
        return nullptr;
    }
    return isLeft ? &shared->startingLeftYs : &shared->startingRightYs;
}

void PhaseCircleImage::Spawned() {
    engine::RectTransform* spawner = ParentRectT();
    if (!spawner) {
        return;
    }
    lanes = &PhaseLanes::Of(*spawner, spacing, leftYOffset);
    const engine::Vector2 size = ParentSize();
    RectT().SetSizeDelta({Rng().Range(minWidth, maxWidth), RectT().SizeDelta().y});
    isLeft = Rng().Range(0, 2) == 0;
    RectT().SetLocalEulerZ(isLeft ? 135.0f : -45.0f);
    // Reads both `lanes` and `isLeft`, so it has to follow their assignment.
    std::vector<float>& free = *LanesOfDirection();
    if (free.empty()) {
        // No lane was taken and `isMoving` is still false, so nothing is given back.
        Die();
        return;
    }
    const auto lane = free.begin() + Rng().Range(0, int(free.size()));
    startY = *lane;
    free.erase(lane);
    RectT().SetAnchoredPosition({isLeft ? -size.x / 2 : size.x / 2, startY});
    speed = Rng().Range(minSpeed, maxSpeed);
    // Update moves by (-step, step), so the sign alone picks the direction: a step of 30 goes left
    // and up, -30 goes right and down.
    if (isLeft) {
        speed = -speed;
    }
    isMoving = true;
}

bool PhaseCircleImage::LeftTheRectangle() const {
    const engine::RectTransform* spawner = ParentRectT();
    if (!endMarker || !spawner) {
        return true;
    }
    const engine::Vector2 end = spawner->InverseTransformPoint(endMarker->Position().XY());
    const engine::Vector2 half{spawner->Width() / 2, spawner->Height() / 2};
    // Tests just the two edges the shape is heading for, since its trailing end may start beyond
    // the others.
    return isLeft ? end.x > half.x || end.y < -half.y : end.x < -half.x || end.y > half.y;
}

void PhaseCircleImage::Update() {
    if (!isMoving) {
        return;
    }
    const float step = speed * GetTime().DeltaTime();
    RectT().SetAnchoredPosition(RectT().AnchoredPosition() + engine::Vector2{-step, step});
    if (LeftTheRectangle()) {
        isMoving = false;
        FreeLane();
        Die();
    }
}

void PhaseCircleImage::FreeLane() {
    if (std::vector<float>* free = LanesOfDirection()) {
        free->push_back(startY);
    }
}

void PhaseCircleImage::OnDestroy() {
    // The lists live on the spawner and can outlast this shape, so a lane lost here would stay
    // taken.
    if (isMoving) {
        FreeLane();
    }
}

}  // namespace Bramwick::Tilecraft
