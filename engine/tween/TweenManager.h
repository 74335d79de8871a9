#pragma once

#include <memory>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;
class Scene;

// Owns and runs every top-level tween of a scene, once per frame after routines (AfterUpdate), in the order
// the tweens were made. Frame rules:
//   - a tween made (or restarted) in frame F first moves in frame F + 1, by that frame's delta, so frame F
//     still shows the value it had;
//   - a run ends in the frame where its elapsed time reaches its duration; that frame writes the exact end
//     value, then OnComplete fires; time beyond the end carries into the next run of a loop;
//   - a tween whose target has been destroyed is dropped without callbacks.
// Tweens made or killed by callbacks during the pass are handled safely: new ones wait for the next frame,
// killed ones do nothing more.
class TweenManager : public SceneSystem {
  public:
    explicit TweenManager(Scene& scene);

    // Takes ownership of a new tween.
    void Add(const std::shared_ptr<Tween>& tween);
    // Kills every top-level tween that animates the object (or is linked to it); returns how many.
    int KillTweensOf(const GameObject& object, bool complete);
    // Top-level tweens that are still active.
    size_t ActiveCount() const;
    int Frame() const;

    void Tick(FramePhase phase) override;
    // A running tween (or one waiting out its delay) needs every frame.
    double SecondsUntilWork() const override;

  private:
    void Compact();

    Scene& scene;
    std::vector<std::shared_ptr<Tween>> tweens;
    bool ticking = false;
};

}  // namespace engine
