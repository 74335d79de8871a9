#pragma once

#include <memory>

#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// A handle to a sequence: a timeline that plays tweens one after another or together, with intervals and
// callbacks, and loops or restarts as a whole. Build it before it starts (in the frame it was made); the
// tweens put into it belong to it from then on and are controlled only through it. Its start delay is waited
// before the first run and after a Restart(true), not between runs; Incremental loops play as Restart.
//
//   Sequence seq = Tweens::NewSequence(scene);
//   seq.Append(Tweens::Move(finger, a, 0.6f)).Append(Tweens::Move(finger, b, 0.6f)).AppendInterval(0.5f);
//   seq.SetLoops(-1);
class Sequence : public TweenHandle {
  public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<SequenceTween>& sequence) : TweenHandle(sequence) {}

    // At the end of the timeline.
    Sequence& Append(const TweenHandle& tween);
    // At the same time as the tween appended or inserted last.
    Sequence& Join(const TweenHandle& tween);
    // At `seconds` from the start.
    Sequence& Insert(float seconds, const TweenHandle& tween);
    // Waiting time at the end, or at the start (moving everything placed so far later).
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    // A call when the playhead reaches the end of what has been placed so far.
    Sequence& AppendCallback(Callback callback);

  private:
    std::shared_ptr<SequenceTween> Get() const;
};

}  // namespace engine
