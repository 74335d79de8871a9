#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class RectTransform;
class Scene;

// Making tweens. Each starts from the target's value at the moment the tween starts (after its delay) and
// ends on the given value; the scene's TweenManager owns it and a TweenHandle refers to it. Default ease:
// OutQuad.
namespace Tweens {

// World (screen) position of the pivot, z included.
TweenHandle Move(RectTransform& rect, Vector3 to, float duration);
// Position in the parent's space, z included.
TweenHandle LocalMove(RectTransform& rect, Vector3 to, float duration);
// Anchored position.
TweenHandle AnchorMove(RectTransform& rect, Vector2 to, float duration);
TweenHandle Scale(RectTransform& rect, Vector3 to, float duration);
TweenHandle Scale(RectTransform& rect, float to, float duration);
// Local rotation about z, in degrees (no wrapping: 0 to 720 turns twice).
TweenHandle Rotate(RectTransform& rect, float degrees, float duration);
// Alpha of a canvas group, or of a graphic's colour (its other channels left as they are at each step).
TweenHandle Fade(CanvasGroup& group, float to, float duration);
TweenHandle Fade(Graphic& graphic, float to, float duration);
TweenHandle ColorTo(Graphic& graphic, Color to, float duration);
// A value from `from` to `to`, handed to `onValue` at every step. The scene form lives until it ends or is
// killed; the component form also dies with the component (use it when onValue touches the component).
TweenHandle Float(Scene& scene, float from, float to, float duration, std::function<void(float)> onValue);
TweenHandle Float(Component& link, float from, float to, float duration, std::function<void(float)> onValue);
// Along a path from where the rectangle stands when the tween starts through `points`; `resolution` chords
// per segment measure the path so it is walked at constant speed.
TweenHandle Path(RectTransform& rect, std::vector<Vector3> points, float duration,
                 PathType type = PathType::CatmullRom, PathMode mode = PathMode::World, int resolution = 10);
Sequence NewSequence(Scene& scene);

// Kills every tween that animates the object itself (its rectangle, its graphics, its canvas groups) or is
// linked to it, sequences holding one included; returns how many. Children are not included.
int KillTweensOf(GameObject& object, bool complete = false);

}  // namespace Tweens

}  // namespace engine
