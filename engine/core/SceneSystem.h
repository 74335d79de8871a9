#pragma once

#include <limits>

namespace engine {

struct DrawData;

// Moments of a frame at which systems run, in this order:
//   Input (pointer events) -> component Updates -> routines -> AfterUpdate (tweens, effects, audio clocks)
//   -> component LateUpdates -> Layout (layout groups, graphic rebuilds) -> Draw -> deferred destroys.
enum class FramePhase { Input, AfterUpdate, Layout };

// A per-scene engine service that runs at fixed points of the frame. Services that derive from it are
// registered when the scene creates them.
class SceneSystem {
  public:
    virtual ~SceneSystem() = default;
    virtual void Tick(FramePhase /*phase*/) {}
    // Appends what this system draws to the frame's draw data.
    virtual void Draw(DrawData& /*out*/) {}
    // Systems run in ascending order within each phase (and draw in that order); equal orders keep the order
    // in which they were created. Layout uses 100 and graphic rebuilds 200, so meshes see final sizes.
    virtual int Order() const { return 0; }
    // Seconds until this system next has work that changes what is shown (a tween running, a particle in
    // the air): 0 for the very next frame, +infinity while it has none. A frame loop sleeps no longer.
    virtual double SecondsUntilWork() const { return std::numeric_limits<double>::infinity(); }

    // Layout-phase systems from this order on build the frame's drawing rather than its layout.
    static constexpr int DrawDataOrder = 200;
};

}  // namespace engine
