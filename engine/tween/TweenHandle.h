#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Component;
class GameObject;

// A non-owning reference to a tween, safe to keep and use after the tween has gone (everything then does
// nothing and the queries read "not active"). Setters return the handle so calls chain:
//   Tweens::Move(rect, target, 0.7f).SetEase(Ease::InQuad).OnComplete([this] { Land(); });
class TweenHandle {
  public:
    using Callback = Tween::Callback;

    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<Tween>& tween) : tween(tween) {}

    // Default OutQuad for tweens, Linear for sequences.
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetEase(const AnimationCurve& curve);
    // Seconds to wait before the first run (not repeated by loops; a restart may wait again).
    TweenHandle& SetDelay(float seconds);
    // Number of runs (-1: for ever) and how each run follows the one before.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    // True: driven by real time, unaffected by the time scale.
    TweenHandle& SetUpdate(bool unscaledTime);
    // The tween also dies with this object and is reached by KillTweensOf(its game object).
    TweenHandle& SetLink(Component& component);
    TweenHandle& SetLink(GameObject& object);
    TweenHandle& OnStart(Callback callback);
    TweenHandle& OnUpdate(Callback callback);
    TweenHandle& OnComplete(Callback callback);
    TweenHandle& OnKill(Callback callback);
    // From(): the value given as the end becomes the start, and the current value the end. From(value):
    // starts from `value` instead of the value at the start. Either shows the start value at once. The value
    // must be of the tween's kind (a position, an alpha...); anything else is logged and ignored.
    TweenHandle& From();
    TweenHandle& From(float value);
    TweenHandle& From(Vector2 value);
    TweenHandle& From(Vector3 value);
    TweenHandle& From(Color value);

    // Kill(true) writes the final values and fires OnComplete first. Both fire OnKill.
    void Kill(bool complete = false);
    // Jumps to the end of the last run (an endless tween ends its current run): final values, OnComplete,
    // OnKill.
    void Complete();
    void Pause();
    void Play();
    // Back to the start values, playing from the beginning in the next frame; with includeDelay the start
    // delay is waited again.
    void Restart(bool includeDelay = true);

    bool IsActive() const;
    // Active and not paused (waiting out a delay counts as playing).
    bool IsPlaying() const;
    // Seconds played since the first run began, delay excluded; with includeLoops false, within the current
    // run only.
    float Elapsed(bool includeLoops = true) const;
    explicit operator bool() const { return IsActive(); }

    std::shared_ptr<Tween> Lock() const { return tween.lock(); }

  private:
    template <class T>
    TweenHandle& FromValue(const T& value);

    std::weak_ptr<Tween> tween;
};

}  // namespace engine
