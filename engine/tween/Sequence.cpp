/*
 * Forwards building calls to the shared SequenceTween and returns the handle itself so calls can
 * be chained. When Get yields null, a call does nothing.
 */
#include "engine/tween/Sequence.h"

namespace engine {

std::shared_ptr<SequenceTween> Sequence::Get() const {
    // The cast is unchecked and relies on the handle having been made from a SequenceTween.
    return std::static_pointer_cast<SequenceTween>(Lock());
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (auto s = Get()) {
        // A null result from Lock is passed on; SequenceTween::Accepts refuses it with a warning.
        s->Append(tween.Lock());
    }
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (auto s = Get()) {
        s->Join(tween.Lock());
    }
    return *this;
}

Sequence& Sequence::Insert(float seconds, const TweenHandle& tween) {
    if (auto s = Get()) {
        s->Insert(seconds, tween.Lock());
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto s = Get()) {
        s->AppendInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto s = Get()) {
        s->PrependInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    if (auto s = Get()) {
        s->AppendCallback(std::move(callback));
    }
    return *this;
}

}  // namespace engine
