#pragma once

#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// A tween of one value of a target object (a position, a scale, an alpha, a colour...), read and written
// through accessors. The target's Handle decides whether the accessors may be called at all.
template <class T>
class ValueTween : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // `target` is the object the accessors touch (null for a free value), `owner` its game object.
    ValueTween(Handle<Object> target, const GameObject* owner, Getter get, Setter set, T end, double duration)
        : target(std::move(target)),
          owner(owner),
          hasTarget(owner != nullptr),
          get(std::move(get)),
          set(std::move(set)),
          start(end),
          end(end) {
        SetDuration(duration);
    }

    // Starts from `value` instead of the value at the start, showing it at once.
    void From(const T& value) {
        start = value;
        hasFrom = true;
        if (TargetsAlive()) {
            set(start);
        }
    }

    bool SwapToFrom() override {
        if (!TargetsAlive()) {
            return true;
        }
        T current = get();
        From(end);
        end = current;
        return true;
    }

    bool TargetsAlive() const override { return Tween::TargetsAlive() && (!hasTarget || target.Get()); }
    bool Animates(const GameObject& object) const override {
        return Tween::Animates(object) || (hasTarget && owner == &object && target.Get());
    }

  protected:
    void Capture() override {
        if (!hasFrom && get) {
            start = get();
        }
    }

    void Render(int loop, double eased) override {
        if (!TargetsAlive()) {
            return;
        }
        T a = start;
        T b = end;
        if (GetLoopType() == LoopType::Incremental && loop > 0) {
            a = TweenValue::Advanced(start, start, end, loop);
            b = TweenValue::Advanced(end, start, end, loop);
        }
        set(TweenValue::Lerp(a, b, float(eased)));
    }

  private:
    Handle<Object> target;
    const GameObject* owner;
    bool hasTarget;
    Getter get;
    Setter set;
    T start;
    T end;
    bool hasFrom = false;
};

}  // namespace engine
