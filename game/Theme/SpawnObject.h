#pragma once

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "game/Theme/UIBaseBehaviour.h"

namespace engine {
class Random;
}

namespace Bramwick {

// An object a spawner makes and recycles. When the spawner takes it from its pool it calls Spawned(); the
// object places itself inside the spawner's rectangle, runs its animations and gives itself back when they
// are over.
class SpawnObject : public UIBaseBehaviour {
  public:
    virtual void Spawned() {}

    // The spawner's rectangle: the object's parent.
    engine::RectTransform* ParentRectT() const { return Transform().Parent(); }

    // Back to the pool the object came from.
    void Die();
    // From transparent to opaque over `duration`.
    void FadeIn(float duration);
    // From opaque to transparent over `duration`, then back to the pool.
    void FadeOut(float duration);

    // A direction of length 1 through a random point of the square [-1, 1] x [-1, 1]; none when that point
    // is the centre.
    static engine::Vector2 RandomDirection(engine::Random& random);

  protected:
    // The size of the spawner's rectangle, whose centre is the origin of the object's anchored position.
    engine::Vector2 ParentSize() const;
    engine::Random& Rng() const;
    // A uniform point of the rectangle `size` centred on the origin.
    engine::Vector2 RandomPointInside(engine::Vector2 size) const;
    engine::Vector2 RandomDirection() const { return RandomDirection(Rng()); }
};

}  // namespace Bramwick
