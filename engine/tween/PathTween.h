#pragma once

#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tween.h"

namespace engine {

// Whether path points are in the parent's space (local position) or in world (screen) space.
enum class PathMode { Local, World };

// Moves a rectangle along a path that starts where the rectangle stands when the tween starts and runs
// through the given points, at constant speed (the ease shapes the walk, not the speed on each segment).
class PathTween : public Tween {
  public:
    PathTween(RectTransform& rect, std::vector<Vector3> points, double duration, PathType type, PathMode mode,
              int resolution);

    bool TargetsAlive() const override;
    bool Animates(const GameObject& object) const override;

  protected:
    void Capture() override;
    void Render(int loop, double eased) override;

  private:
    Handle<RectTransform> rect;
    std::vector<Vector3> points;
    PathType type;
    PathMode mode;
    int resolution;
    CatmullRomPath path;
};

}  // namespace engine
