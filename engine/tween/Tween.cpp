/*
 * Runs a tween's clock and life cycle, leaving the actual values to Capture and Render in derived
 * classes. Advance adds frame time and calls GotoTime, which fires callbacks, captures start
 * values, has Locate and Eased turn time into a loop and fraction, and renders. A nested tween is
 * driven by its sequence through GotoTime and Rewind instead, and refuses outside control. The
 * root's epoch tells a running GotoTime that a callback has restarted, completed or killed the
 * tree.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

bool RefuseNested(const Tween& tween, const char* what) {
    if (tween.IsNested()) {
        Log::Warning(std::string("[Tween] ") + what + " of a tween inside a sequence is ignored");
        return true;
    }
    return false;
}

}  // namespace

void Tween::SetEase(Ease value) {
    ease = value;
    // Eased prefers a curve to a shape, so the curve must go for this choice to count.
    curve.reset();
}

void Tween::SetEase(const AnimationCurve& value) {
    curve = value;
}

void Tween::SetDelay(float seconds) {
    if (!RefuseNested(*this, "the delay")) {
        delay = seconds > 0 ? seconds : 0;
    }
}

void Tween::SetLoops(int count, LoopType type) {
    if (RefuseNested(*this, "the loops")) {
        return;
    }
    // Any negative count means endless, and 0 is treated as one run.
    loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    loopType = type;
}

void Tween::SetLink(Handle<Object> life, const GameObject* owner) {
    link = std::move(life);
    linkOwner = owner;
}

double Tween::Span() const {
    // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops span 6.5.
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

double Tween::Elapsed(bool includeLoops) const {
    double played = time > delay ? time - delay : 0;
    if (loops > 0) {
        played = std::min(played, duration * loops);
    }
    if (includeLoops || duration <= 0) {
        return played;
    }
    // At the very end fmod would give 0, as for 6 % 2, rather than a full run.
    if (complete) {
        return duration;
    }
    return std::fmod(played, duration);
}

Tween& Tween::Root() {
    return const_cast<Tween&>(std::as_const(*this).Root());
}

const Tween& Tween::Root() const {
    const Tween* t = this;
    while (t->parent) {
        t = t->parent;
    }
    return *t;
}

bool Tween::IsActive() const {
    return !killed && !Root().killed && TargetsAlive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !Root().paused;
}

// Take the epoch before calling out and check afterwards; if this is true, return without touching
// state, since a callback has already changed it.
bool Tween::Interrupted(uint32_t epochBefore) {
    Tween& root = Root();
    return root.epoch != epochBefore || root.killed;
}

bool Tween::TargetsAlive() const {
    return linkOwner == nullptr || link.Get() != nullptr;
}

bool Tween::Animates(const GameObject& object) const {
    return linkOwner == &object && link.Get() != nullptr;
}

bool Tween::Locate(double local, int& loop, double& fraction) const {
    bool endless = loops < 0;
    if (duration <= 0 || (!endless && local >= duration * loops)) {
        // The end belongs to the last run: 3 loops of 2 s at local time 6 give loop 2 with
        // fraction 1, where plain division would give loop 3 with fraction 0. An endless tween
        // without duration stays at loop 0 and is not done.
        loop = endless ? 0 : loops - 1;
        fraction = 1;
        return !endless;
    }
    // Capped so that the conversion to int cannot overflow on a very long endless run.
    double runs = std::min(local / duration, double(std::numeric_limits<int>::max() - 1));
    loop = int(std::floor(runs));
    fraction = runs - loop;
    return false;
}

double Tween::Eased(int loop, double fraction) const {
    if (loopType == LoopType::Yoyo && loop % 2 == 1) {
        fraction = 1 - fraction;
    }
    if (curve) {
        return curve->Evaluate(float(fraction));
    }
    // Linear keeps the full precision of the timeline, so a sequence reaches its nested tweens' ends on the
    // frame their time is up.
    return ease == Ease::Linear ? fraction : Easing::Evaluate(ease, float(fraction));
}

void Tween::Advance(double seconds, int frame) {
    // Restart stamps holdFrame, so a tween restarted during a frame does not also advance by that
    // frame's time.
    if (killed || paused || frame == holdFrame) {
        return;
    }
    GotoTime(time + seconds);
}

void Tween::GotoTime(double t) {
    time = t;
    if (t < delay) {
        return;
    }
    uint32_t before = Root().epoch;
    if (!startFired) {
        // Set before the call, so a nested GotoTime cannot fire it again. Rewind leaves it set, so
        // a restart does not repeat onStart.
        startFired = true;
        if (onStart) {
            onStart();
            if (Interrupted(before)) {
                return;
            }
        }
    }
    // Comes after onStart, so changes the callback makes to the target are part of the start
    // values. Capturing once lets every restart play from those same values.
    if (!captured) {
        captured = true;
        Capture();
    }
    int loop = 0;
    double fraction = 0;
    bool done = Locate(t - delay, loop, fraction);
    Render(loop, Eased(loop, fraction));
    atStart = false;
    if (Interrupted(before)) {
        return;
    }
    if (onUpdate) {
        onUpdate();
        if (Interrupted(before)) {
            return;
        }
    }
    if (!done) {
        // Clearing this lets onComplete fire again when a sequence drives the tween back and then
        // forward.
        complete = false;
        return;
    }
    if (complete) {
        return;
    }
    complete = true;
    if (onComplete) {
        onComplete();
        if (Interrupted(before)) {
            return;
        }
    }
    // A nested tween stays alive after its end so that its sequence can replay it.
    if (!parent) {
        Finish();
    }
}

void Tween::Rewind() {
    time = 0;
    complete = false;
    // Before Capture there are no start values to show, and once they are showing there is no need
    // to write them again.
    if (captured && !atStart) {
        ShowStart();
        atStart = true;
    }
}

void Tween::Pause() {
    if (!RefuseNested(*this, "pausing")) {
        paused = true;
    }
}

void Tween::Play() {
    if (!RefuseNested(*this, "playing")) {
        paused = false;
    }
}

void Tween::Restart(bool includeDelay) {
    if (killed || RefuseNested(*this, "a restart")) {
        return;
    }
    // Raised so that a GotoTime further up the call stack stops instead of carrying on with the
    // old run.
    ++epoch;
    Rewind();
    time = includeDelay ? 0 : delay;
    paused = false;
    holdFrame = manager ? manager->Frame() : -1;
}

void Tween::Complete() {
    if (killed || RefuseNested(*this, "completing")) {
        return;
    }
    if (!TargetsAlive()) {
        Drop();
        return;
    }
    if (loops < 0) {
        // An endless tween completes the run it is in.
        int loop = 0;
        double fraction = 0;
        Locate(time > delay ? time - delay : 0, loop, fraction);
        // With no delay, duration 2 and time 5, loop is 2, so loops becomes 3 and Span gives 6.
        loops = loop + 1;
    }
    // Must precede GotoTime, which takes the new epoch as its own and would otherwise see itself
    // as interrupted.
    ++epoch;
    GotoTime(Span());
}

void Tween::Kill(bool completeFirst) {
    if (killed || RefuseNested(*this, "killing")) {
        return;
    }
    if (!TargetsAlive()) {
        Drop();
    } else if (completeFirst) {
        Complete();
    } else {
        ++epoch;
        Finish();
    }
}

// Ends the tween without calling onKill, unlike Finish; used when a target is gone.
void Tween::Drop() {
    ++epoch;
    killed = true;
}

void Tween::Finish() {
    killed = true;
    if (onKill) {
        // The tween is gone; what the callback does to it has no effect.
        Callback callback = std::move(onKill);
        callback();
    }
}

}  // namespace engine
