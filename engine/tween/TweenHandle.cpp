/*
 * Passes each call on a handle to the tween it refers to. The weak pointer is locked into a local
 * shared pointer first, so the tween stays alive until the call returns, even if a callback run by
 * it makes the owner let go. When the lock fails, setters still return the handle so a chain
 * carries on, and queries answer false or zero.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/tween/ValueTween.h"

namespace engine {

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto t = tween.lock()) {
        t->SetEase(ease);
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(const AnimationCurve& curve) {
    if (auto t = tween.lock()) {
        t->SetEase(curve);
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto t = tween.lock()) {
        t->SetDelay(seconds);
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (auto t = tween.lock()) {
        t->SetLoops(count, type);
    }
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
    if (auto t = tween.lock()) {
        t->SetUnscaledTime(unscaledTime);
    }
    return *this;
}

// Two things are recorded: the component itself, whose life the tween follows, and its game
// object, which is what KillTweensOf compares.
TweenHandle& TweenHandle::SetLink(Component& component) {
    if (auto t = tween.lock()) {
        t->SetLink(Handle<Object>(&component), &component.GetGameObject());
    }
    return *this;
}

TweenHandle& TweenHandle::SetLink(GameObject& object) {
    if (auto t = tween.lock()) {
        t->SetLink(Handle<Object>(&object), &object);
    }
    return *this;
}

TweenHandle& TweenHandle::OnStart(Callback callback) {
    if (auto t = tween.lock()) {
        t->OnStart(std::move(callback));
    }
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(Callback callback) {
    if (auto t = tween.lock()) {
        t->OnUpdate(std::move(callback));
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(Callback callback) {
    if (auto t = tween.lock()) {
        t->OnComplete(std::move(callback));
    }
    return *this;
}

TweenHandle& TweenHandle::OnKill(Callback callback) {
    if (auto t = tween.lock()) {
        t->OnKill(std::move(callback));
    }
    return *this;
}

// The current value is read now, not after the delay. With an alpha of 0.2 and a tween to 1, the
// swap shows 1 at once and then runs down to 0.2. A value tween whose target has gone reports
// success without swapping, so it logs nothing.
TweenHandle& TweenHandle::From() {
    if (auto t = tween.lock(); t && !t->SwapToFrom()) {
        Log::Warning("[Tween] From() needs a tween of a single value");
    }
    return *this;
}

// The cast succeeds only for exactly ValueTween<T>; nothing is converted. A match fixes the start
// value, so the tween no longer reads one when it begins, and its end stays as it was.
template <class T>
TweenHandle& TweenHandle::FromValue(const T& value) {
    if (auto t = tween.lock()) {
        if (auto* typed = dynamic_cast<ValueTween<T>*>(t.get())) {
            typed->From(value);
        } else {
            Log::Warning("[Tween] From(value) with a value of another kind than the tween's is ignored");
        }
    }
    return *this;
}

// A Scale tween made with a single float still holds a Vector3, so this overload does not fit it;
// give it a Vector3.
TweenHandle& TweenHandle::From(float value) {
    return FromValue(value);
}

TweenHandle& TweenHandle::From(Vector2 value) {
    return FromValue(value);
}

TweenHandle& TweenHandle::From(Vector3 value) {
    return FromValue(value);
}

TweenHandle& TweenHandle::From(Color value) {
    return FromValue(value);
}

void TweenHandle::Kill(bool complete) {
    if (auto t = tween.lock()) {
        t->Kill(complete);
    }
}

void TweenHandle::Complete() {
    if (auto t = tween.lock()) {
        t->Complete();
    }
}

void TweenHandle::Pause() {
    if (auto t = tween.lock()) {
        t->Pause();
    }
}

void TweenHandle::Play() {
    if (auto t = tween.lock()) {
        t->Play();
    }
}

void TweenHandle::Restart(bool includeDelay) {
    if (auto t = tween.lock()) {
        t->Restart(includeDelay);
    }
}

bool TweenHandle::IsActive() const {
    auto t = tween.lock();
    // A killed tween can still be locked until the manager compacts its list, so a successful lock
    // alone does not mean active.
    return t && t->IsActive();
}

bool TweenHandle::IsPlaying() const {
    auto t = tween.lock();
    return t && t->IsPlaying();
}

float TweenHandle::Elapsed(bool includeLoops) const {
    auto t = tween.lock();
    return t ? float(t->Elapsed(includeLoops)) : 0;
}

}  // namespace engine
