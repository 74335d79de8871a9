/*
 * Gives spawned objects their fades, their random placement and their way back to the pool.
 * FadeOut ends in Die(), which hands the object back, while FadeIn leaves it in use.
 */
#include "game/Theme/SpawnObject.h"

#include "engine/core/Scene.h"
#include "engine/fx/Random.h"
#include "game/Theme/ObjectPool.h"
#include "game/Theme/UIAnimation.h"

namespace Bramwick {

void SpawnObject::Die() {
    ObjectPool::ReturnObjectToPool(GetGameObject());
}

void SpawnObject::FadeIn(float duration) {
    CG().SetAlpha(0);
    UIAnimation& fade = UIAnimation::Alpha(GetGameObject(), 0, 1, duration);
    // Cleared so that the end of a fade-in cannot run a Die() left by an earlier FadeOut, should
    // Alpha hand back the same animation.
    fade.OnAnimationFinished = nullptr;
    fade.Play();
}

void SpawnObject::FadeOut(float duration) {
    UIAnimation& fade = UIAnimation::Alpha(GetGameObject(), 1, 0, duration);
    fade.OnAnimationFinished = [this](engine::GameObject&) { Die(); };
    fade.Play();
}

engine::Vector2 SpawnObject::ParentSize() const {
    const engine::RectTransform* parent = ParentRectT();
    return parent ? engine::Vector2{parent->Width(), parent->Height()} : engine::Vector2{};
}

engine::Random& SpawnObject::Rng() const {
    return GetScene().Service<engine::Random>();
}

engine::Vector2 SpawnObject::RandomDirection(engine::Random& random) {
    const engine::Vector2 v{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    const float length = v.Magnitude();
    // The point (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8); a point almost at the centre
    // gives zero instead of a huge division.
    return length > 1e-5f ? v * (1 / length) : engine::Vector2{};
}

engine::Vector2 SpawnObject::RandomPointInside(engine::Vector2 size) const {
    return {Rng().Range(-size.x / 2, size.x / 2), Rng().Range(-size.y / 2, size.y / 2)};
}

}  // namespace Bramwick
