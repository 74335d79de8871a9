#pragma once

#include <optional>
#include <vector>

#include "engine/core/CanvasGroupCache.h"
#include "engine/core/Component.h"
#include "engine/fx/AnimationCurve.h"
#include "engine/fx/Gradient.h"
#include "engine/fx/Particle.h"

namespace engine {

class Random;

// Emits and simulates particles in the local space of its object (so they follow its transform and scale).
// The scene advances every enabled system after the frame's updates; a ParticleRenderer on the same object
// draws them. The fields are configured by whoever builds the object and may change while it plays.
class ParticleSystem : public Component {
  public:
    struct FloatRange {
        float min = 5;
        float max = 5;
    };
    struct Burst {
        float time = 0;  // seconds into each cycle
        int count = 1;
    };
    // Particles start at a uniform point of a box of this size, centred on the object, and move in a random
    // direction of the plane (or along `direction`).
    struct BoxShape {
        bool enabled = true;
        Vector3 scale{1, 1, 1};
        bool randomDirection = true;
        Vector2 direction{0, 1};
    };

    int maxParticles = 1000;
    float duration = 5;  // seconds of one cycle
    bool looping = true;
    bool playOnAwake = true;  // plays each time the object becomes active
    float startLifetime = 5;
    FloatRange startSpeed;  // units per second, uniform between the two
    float startSize = 1;
    Gradient startColor;      // each particle takes a random point of it
    Vector2 gravity;          // units per second squared
    float rateOverTime = 10;  // particles per second while emitting
    std::vector<Burst> bursts;
    BoxShape shape;
    std::optional<Gradient> colorOverLifetime;       // multiplies the start colour, by age / lifetime
    std::optional<AnimationCurve> sizeOverLifetime;  // multiplies the start size, by age / lifetime

    // Starts a cycle unless one is emitting now: a burst whose emission has ended plays again although its
    // last particles are still alive. Live particles carry on.
    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    // Removes every live particle.
    void Clear();
    // From Play until Stop, or until a non-looping cycle has ended and its last particle has died.
    bool IsPlaying() const { return playing; }
    bool IsEmitting() const { return emitting; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing || !particles.empty(); }

    // Emits now from the shape, with the start values, playing or not.
    void Emit(int count);
    // Emits one particle at a local point with its own colour and size.
    void Emit(Vector2 position, engine::Color color, float size);

    // Advances the simulation; the scene calls it every frame with the scaled delta time.
    void Simulate(float dt);
    // 0 while particles that can be seen are playing or alive, +infinity otherwise.
    double SecondsUntilWork();

    const std::vector<Particle>& Particles() const { return particles; }
    int ParticleCount() const { return int(particles.size()); }
    // Seconds into the current cycle.
    float Time() const { return cycleTime; }
    // Bumped whenever the particles change, so the renderer knows when to rebuild.
    uint64_t Version() const { return version; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Random& Rng() const;
    void Spawn(Vector2 position, engine::Color color, float size);
    void Age(float dt);
    void AdvanceCycle(float dt);
    int BurstsBetween(float from, float to) const;
    void ApplyLifetimeModules(Particle& p) const;
    // The particles changed: a new version for the renderer, and a redraw if they can be seen.
    void Changed();

    std::vector<Particle> particles;
    float cycleTime = 0;
    float emissionDebt = 0;
    bool playing = false;
    bool emitting = false;
    uint64_t version = 0;
    CanvasGroupCache groups;
};

}  // namespace engine
