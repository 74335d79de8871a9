/*
 * Simulates particles in steps: each step ages and moves the live ones, emits what the cycle owes,
 * then derives colour and size from age. The emitting flag covers the cycle itself, while playing
 * also lasts until the final particle of a finished cycle has died. Every change to the particles
 * ends in Changed, whose version number tells the renderer to rebuild.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/fx/ComponentTicker.h"
#include "engine/fx/Random.h"

namespace engine {

namespace {

using ParticleTicker = ComponentTicker<ParticleSystem, &ParticleSystem::Simulate>;

// Below this a cycle is too short to place bursts in.
constexpr float MinimumCycle = 1e-4f;

}  // namespace

void ParticleSystem::OnEnable() {
    GetScene().Service<ParticleTicker>().Add(this);
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    GetScene().Service<ParticleTicker>().Remove(this);
    // A hidden effect drops what it was showing; showing it again starts afresh.
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    if (emitting) {
        return;
    }
    playing = true;
    emitting = true;
    cycleTime = 0;
    emissionDebt = 0;
}

void ParticleSystem::Stop() {
    playing = false;
    emitting = false;
}

void ParticleSystem::Clear() {
    if (!particles.empty()) {
        particles.clear();
        Changed();
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        Vector2 at;
        if (shape.enabled) {
            at = {Rng().Range(-0.5f, 0.5f) * shape.scale.x, Rng().Range(-0.5f, 0.5f) * shape.scale.y};
        }
        Spawn(at, startColor.Evaluate(Rng().Value()), startSize);
    }
}

void ParticleSystem::Emit(Vector2 position, engine::Color color, float size) {
    Spawn(position, color, size);
}

void ParticleSystem::Simulate(float dt) {
    // Remembered before ageing, so a step in which the last particle dies still reports a change
    // and the renderer drops it.
    bool had = !particles.empty();
    if (!had && !playing) {
        return;
    }
    // Ageing runs before emission, so particles emitted in this step start at age 0 and at their
    // spawn point.
    Age(dt);
    if (emitting) {
        AdvanceCycle(dt);
    }
    if (playing && !emitting && particles.empty()) {
        playing = false;  // a finished non-looping cycle
    }
    // A playing system with nothing in the air leaves the frame untouched, so steady frames stay cheap.
    if (had || !particles.empty()) {
        for (auto& p : particles) {
            ApplyLifetimeModules(p);
        }
        Changed();
    }
}

Random& ParticleSystem::Rng() const {
    return GetScene().Service<Random>();
}

void ParticleSystem::Spawn(Vector2 position, engine::Color color, float size) {
    // At the limit new particles are dropped, not queued for later.
    if (int(particles.size()) >= maxParticles) {
        return;
    }
    Vector2 direction = shape.randomDirection ? Rng().OnUnitCircle() : shape.direction.Normalized();
    Particle p;
    p.position = position;
    p.velocity = direction * Rng().Range(startSpeed.min, startSpeed.max);
    p.startSize = size;
    p.startColor = color;
    p.lifetime = startLifetime;
    // Sets colour and size for age 0 at once, since Emit may be called outside a simulation step.
    ApplyLifetimeModules(p);
    particles.push_back(p);
    Changed();
}

double ParticleSystem::SecondsUntilWork() {
    return IsAlive() && groups.Get(GetGameObject()).alpha > 0 ? 0.0 : std::numeric_limits<double>::infinity();
}

void ParticleSystem::Changed() {
    ++version;
    // Behind a transparent canvas group the particles still move, so they look the same when it shows
    // again, but nobody sees them: the frame is not redrawn for them.
    if (groups.Get(GetGameObject()).alpha > 0) {
        GetScene().MarkVisualChange();
    }
}

void ParticleSystem::Age(float dt) {
    std::erase_if(particles, [dt](Particle& p) {
        p.age += dt;
        // Removing at exactly the lifetime keeps age / lifetime below 1 for the particles that
        // remain.
        return p.age >= p.lifetime;
    });
    for (auto& p : particles) {
        // Velocity changes first, so the move already uses it: with gravity -10 and dt 0.1, a
        // resting particle gets velocity -1 and moves -0.1.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
}

void ParticleSystem::AdvanceCycle(float dt) {
    float from = cycleTime;
    float to = cycleTime + dt;
    float emittedFor = dt;
    int count = 0;
    if (!looping) {
        if (to >= duration) {
            // Only the part of the step inside the cycle emits: at 4.9 s of 5, a step of 0.3 s
            // counts as 0.1 s. The lower bound of 0 covers a duration shortened during play.
            emittedFor = std::max(0.0f, duration - from);
            to = duration;
            emitting = false;
        }
        count += BurstsBetween(from, to);
    } else if (duration >= MinimumCycle) {
        // A step may cross several cycle ends. With duration 1, a step of 1.5 from 0.8 covers 0.8
        // to 1, then 0 to 1, then 0 to 0.3. The minimum cycle check keeps a zero duration from
        // looping forever.
        while (to >= duration) {
            count += BurstsBetween(from, duration);
            from = 0;
            to -= duration;
        }
        count += BurstsBetween(from, to);
    }
    cycleTime = to;
    emissionDebt += rateOverTime * emittedFor;
    // Whole particles are emitted and the fraction is carried over. At 10 per second and 0.016 s
    // steps the debt reaches 1.12 on the seventh step, which emits one and keeps 0.12.
    int due = int(std::floor(emissionDebt));
    emissionDebt -= float(due);
    Emit(count + due);
}

int ParticleSystem::BurstsBetween(float from, float to) const {
    int count = 0;
    for (const auto& burst : bursts) {
        // The interval excludes its end, so a burst on the boundary between two steps fires once,
        // in the later step.
        if (burst.time >= from && burst.time < to) {
            count += burst.count;
        }
    }
    return count;
}

void ParticleSystem::ApplyLifetimeModules(Particle& p) const {
    float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
    // Computed from the start values each time, so the multipliers do not build up from step to
    // step.
    p.color = colorOverLifetime ? p.startColor * colorOverLifetime->Evaluate(t) : p.startColor;
    p.size = sizeOverLifetime ? p.startSize * sizeOverLifetime->Evaluate(t) : p.startSize;
}

}  // namespace engine
