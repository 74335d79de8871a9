/*
 * Drives a rectangle's position from a measured path. Capture builds the path once the start
 * position is known, and Render then samples it and writes the result back in the same space.
 * Eases that overshoot are held at the path's ends, because CatmullRomPath::Evaluate clamps its
 * fraction.
 */
#include "engine/tween/PathTween.h"

#include "engine/core/GameObject.h"

namespace engine {

PathTween::PathTween(RectTransform& target, std::vector<Vector3> points, double duration, PathType type,
                     PathMode mode, int resolution)
    : rect(target), points(std::move(points)), type(type), mode(mode), resolution(resolution) {
    SetDuration(duration);
}

bool PathTween::TargetsAlive() const {
    return Tween::TargetsAlive() && rect.Get() != nullptr;
}

bool PathTween::Animates(const GameObject& object) const {
    const RectTransform* r = rect.Get();
    return Tween::Animates(object) || (r && &r->GetGameObject() == &object);
}

void PathTween::Capture() {
    RectTransform* r = rect.Get();
    if (!r) {
        return;
    }
    // Must run once only, which the base class's captured flag ensures: a second call would
    // prepend another start.
    points.insert(points.begin(), mode == PathMode::Local ? r->LocalPosition() : r->Position());
    path = CatmullRomPath(points, type, resolution);
}

void PathTween::Render(int loop, double eased) {
    RectTransform* r = rect.Get();
    if (!r) {
        return;
    }
    Vector3 p = path.Evaluate(float(eased));
    if (GetLoopType() == LoopType::Incremental && loop > 0) {
        // Each loop carries on from the last one's end: a path from x = 0 to 10 is shifted by 20
        // in loop 2.
        p = p + (points.back() - points.front()) * float(loop);
    }
    if (mode == PathMode::Local) {
        r->SetLocalPosition(p);
    } else {
        r->SetPosition(p);
    }
}

}  // namespace engine
