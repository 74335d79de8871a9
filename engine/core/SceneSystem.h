#pragma once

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
};

}  // namespace engine
