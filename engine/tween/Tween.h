#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Object.h"
#include "engine/fx/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
class SequenceTween;
class TweenManager;

enum class LoopType {
    Restart,      // each run starts again from the start value
    Yoyo,         // runs alternate forwards and backwards (the ease mirrored)
    Incremental,  // each run continues from where the previous one ended
};

// One animation on a timeline of its own: `delay` seconds of waiting, then `loops` runs of `duration` seconds
// (loops -1: for ever). A tween is driven by the time on that timeline (GotoTime): a top-level tween by the
// manager, adding each frame's delta; a nested one by its sequence. Start values are read when the timeline
// first passes the delay and kept for every later run and restart. Callbacks, in the order they fire: OnStart
// (once, when the first run begins), OnUpdate (after every change of value), OnComplete (after the final
// value has been written), OnKill (when a top-level tween goes, completed or killed). A tween whose target is
// destroyed goes silently, without callbacks.
//
// Tweens are owned by the TweenManager (top level) or by their sequence, and reached through TweenHandles.
class Tween {
  public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings.
    void SetEase(Ease value);
    void SetEase(const AnimationCurve& curve);
    void SetDelay(float seconds);
    void SetLoops(int count, LoopType type);
    void SetUnscaledTime(bool value) { unscaled = value; }
    // The tween also dies with this object; KillTweensOf(owner) reaches it too.
    void SetLink(Handle<Object> life, const GameObject* owner);
    void OnStart(Callback callback) { onStart = std::move(callback); }
    void OnUpdate(Callback callback) { onUpdate = std::move(callback); }
    void OnComplete(Callback callback) { onComplete = std::move(callback); }
    void OnKill(Callback callback) { onKill = std::move(callback); }

    // State.
    // Not killed, completed or orphaned by its target (nor is its sequence).
    bool IsActive() const;
    // Active and not paused (waiting out a delay counts as playing); a nested tween follows its sequence.
    bool IsPlaying() const;
    bool IsNested() const { return parent != nullptr; }
    bool HasStarted() const { return captured; }
    bool UsesUnscaledTime() const { return unscaled; }
    double Delay() const { return delay; }
    LoopType GetLoopType() const { return loopType; }
    // Time on the timeline where the last run ends (infinite for endless loops).
    double Span() const;
    // Seconds played since the first run began (delay excluded), or only within the current run.
    double Elapsed(bool includeLoops) const;

    // Control of a top-level tween (a nested one follows its sequence and refuses these).
    void Pause();
    void Play();
    void Restart(bool includeDelay);
    void Complete();
    void Kill(bool complete);

    virtual bool TargetsAlive() const;
    // Whether the tween animates (or is linked to) the object.
    virtual bool Animates(const GameObject& object) const;
    // From(): the value given as the end becomes the start and the current value the end. False when the
    // tween has no single value to swap.
    virtual bool SwapToFrom() { return false; }

  protected:
    friend class SequenceTween;
    friend class TweenManager;

    Tween() = default;

    // Driving (by the manager and by sequences).
    // Top level: moves the timeline on by `seconds`, unless the tween was (re)started in this frame.
    void Advance(double seconds, int frame);
    void GotoTime(double time);
    // Back to the start of the timeline; a tween that had started shows its start values again.
    void Rewind();
    // Goes without any callback (its target is gone).
    void Drop();

    // Reads the start values; called once, when the first run begins.
    virtual void Capture() {}
    // The eased fraction of run `loop` (mirrored on the backward runs of a yoyo).
    double Eased(int loop, double fraction) const;
    // Shows run `loop` at eased fraction `eased`.
    virtual void Render(int loop, double eased) = 0;
    // Shows the start of the timeline again.
    virtual void ShowStart() { Render(0, Eased(0, 0)); }
    void SetDuration(double seconds) { duration = seconds; }
    // The outermost sequence, or the tween itself.
    Tween& Root();
    const Tween& Root() const;
    // A callback may have restarted, completed or killed the tween tree being driven.
    bool Interrupted(uint32_t epochBefore);

    Tween* parent = nullptr;  // the sequence holding it
    TweenManager* manager = nullptr;
    bool killed = false;
    bool complete = false;
    uint32_t epoch = 0;  // bumped by every jump of a top-level timeline

  private:
    // Run index and fraction for a time after the delay; true at the end of the last run.
    bool Locate(double time, int& loop, double& fraction) const;
    void Finish();

    double delay = 0;
    double duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<AnimationCurve> curve;
    bool unscaled = false;
    Handle<Object> link;
    const GameObject* linkOwner = nullptr;
    Callback onStart;
    Callback onUpdate;
    Callback onComplete;
    Callback onKill;

    double time = 0;  // position on the timeline
    int holdFrame = -1;
    bool paused = false;
    bool captured = false;
    bool startFired = false;
    bool atStart = true;
};

}  // namespace engine
