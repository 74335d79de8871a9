/*
 * Looks up, groups and configures the animations of type A on an object. The shortcuts end in
 * CreateAnimation or CreateColorAnimation, which store the values on an animation that
 * GetUIAnimation has reused or added. They start nothing themselves, so the caller can still set
 * style, loop, delay or callback on the returned reference before playing it. An animation
 * configured this way removes itself when a run without loop ends.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/UI/UIAnimationCore.h"

namespace Ferlo {

// The static operations of an animation type A (found on objects by its own type): group play and stop by id,
// lookup, and shortcuts that find or add the animation of a kind on an object, set its values and hand it
// back unplayed. One animation per kind and object: a new request re-targets the one already there, keeping
// its other settings (style, curve, loop, delay, callback) unless the caller changes them.
template <class A>
class UIAnimationShortcuts : public UIAnimationCore {
  public:
    // Each match begins a first run, not a loop restart, so its start delay applies. Without a
    // match nothing happens.
    static void PlayAllById(engine::GameObject& object, std::string_view id) {
        for (A* a : GetAnimationsById(object, id)) {
            a->Run(false);
        }
    }
    // The matches halt where they are: no end value is written and OnAnimationFinished is not
    // raised.
    static void StopAllById(engine::GameObject& object, std::string_view id) {
        for (A* a : GetAnimationsById(object, id)) {
            a->Stop();
        }
    }
    // Each animation stops now and leaves at the end of the frame, without its finish callback.
    static void DestroyAllAnimations(engine::GameObject& object) {
        for (A* a : object.GetComponents<A>()) {
            a->Remove();
        }
    }
    // Unlike GetUIAnimation, this adds nothing and does not test isDestroyed. Null means that the
    // object has no animation of this type.
    static A* GetAnimation(engine::GameObject& object, Type type) {
        for (A* a : object.GetComponents<A>()) {
            if (a->type == type) {
                return a;
            }
        }
        return nullptr;
    }
    // The id has to match exactly. The result is a separate list of pointers that the object's
    // components still own.
    static std::vector<A*> GetAnimationsById(engine::GameObject& object, std::string_view id) {
        std::vector<A*> out;
        for (A* a : object.GetComponents<A>()) {
            if (a->id == id) {
                out.push_back(a);
            }
        }
        return out;
    }
    // The live animation of this type on the object, or a new one with default settings.
    static A& GetUIAnimation(engine::GameObject& object, Type type) {
        // A removed animation must not be handed out again: it goes at the end of the frame and
        // would take the new request with it.
        for (A* a : object.GetComponents<A>()) {
            if (!a->isDestroyed && a->type == type) {
                return *a;
            }
        }
        A& added = object.AddComponent<A>();
        // A new component starts as PositionX, so the type is set here for the next lookup to find
        // it.
        added.type = type;
        return added;
    }

    // Prepares a run that cleans up after itself. destroyOnFinish is read only when a run without
    // loop ends, so a looping animation stays. The flag is also set on an animation that was
    // placed on the object beforehand and is re-targeted here, which is then gone after its run.
    static A& CreateUIAnimation(engine::GameObject& object, Type type, float duration, bool useCurrentFrom) {
        A& a = GetUIAnimation(object, type);
        a.duration = duration;
        a.destroyOnFinish = true;
        a.useCurrentFrom = useCurrentFrom;
        return a;
    }
    // With useCurrentFrom, `from` is ignored and Run samples the start: a move to 200 played while
    // x is 40 runs from 40 to 200. A re-targeted animation that is still playing is not stopped;
    // until it is played again, its current run goes on with the new values and duration.
    static A& CreateAnimation(Type type, engine::GameObject& object, bool useCurrentFrom, float from,
                              float to, float duration) {
        A& a = CreateUIAnimation(object, type, duration, useCurrentFrom);
        if (!useCurrentFrom) {
            a.fromValue = from;
        }
        a.toValue = to;
        return a;
    }
    // Colours have their own pair of fields, hence the separate path. The object needs a Graphic,
    // or Run logs an error and does not start.
    static A& CreateColorAnimation(engine::GameObject& object, bool useCurrentFrom, engine::Color from,
                                   engine::Color to, float duration) {
        A& a = CreateUIAnimation(object, Type::Color, duration, useCurrentFrom);
        if (!useCurrentFrom) {
            a.fromColor = from;
        }
        a.toColor = to;
        return a;
    }

    // Shortcuts: (to, duration) starts from the property's value when played; (from, to, duration) from
    // `from`.
    static A& PositionX(engine::RectTransform& t, float to, float duration) {
        return From(Type::PositionX, t, to, duration);
    }
    static A& PositionX(engine::RectTransform& t, float from, float to, float duration) {
        return FromTo(Type::PositionX, t, from, to, duration);
    }
    static A& PositionY(engine::RectTransform& t, float to, float duration) {
        return From(Type::PositionY, t, to, duration);
    }
    static A& PositionY(engine::RectTransform& t, float from, float to, float duration) {
        return FromTo(Type::PositionY, t, from, to, duration);
    }
    static A& ScaleX(engine::RectTransform& t, float to, float duration) {
        return From(Type::ScaleX, t, to, duration);
    }
    static A& ScaleX(engine::RectTransform& t, float from, float to, float duration) {
        return FromTo(Type::ScaleX, t, from, to, duration);
    }
    static A& ScaleY(engine::RectTransform& t, float to, float duration) {
        return From(Type::ScaleY, t, to, duration);
    }
    static A& ScaleY(engine::RectTransform& t, float from, float to, float duration) {
        return FromTo(Type::ScaleY, t, from, to, duration);
    }
    static A& RotationZ(engine::RectTransform& t, float to, float duration) {
        return From(Type::RotationZ, t, to, duration);
    }
    // The angle is interpolated as a plain number, not the shortest way round: a linear turn from
    // 350 to 10 passes through 180.
    static A& RotationZ(engine::RectTransform& t, float from, float to, float duration) {
        return FromTo(Type::RotationZ, t, from, to, duration);
    }
    static A& Width(engine::RectTransform& t, float to, float duration) {
        return From(Type::Width, t, to, duration);
    }
    // The values are the x of the transform's SizeDelta; Height uses its y.
    static A& Width(engine::RectTransform& t, float from, float to, float duration) {
        return FromTo(Type::Width, t, from, to, duration);
    }
    static A& Height(engine::RectTransform& t, float to, float duration) {
        return From(Type::Height, t, to, duration);
    }
    static A& Height(engine::RectTransform& t, float from, float to, float duration) {
        return FromTo(Type::Height, t, from, to, duration);
    }
    static A& Alpha(engine::GameObject& object, float to, float duration) {
        return CreateAnimation(Type::Alpha, object, true, 0, to, duration);
    }
    // Playing this adds a canvas group to an object that has none, and that group is removed along
    // with the animation. An object that must keep its final opacity therefore needs a group of
    // its own.
    static A& Alpha(engine::GameObject& object, float from, float to, float duration) {
        return CreateAnimation(Type::Alpha, object, false, from, to, duration);
    }
    static A& Color(engine::Graphic& graphic, engine::Color to, float duration) {
        // The empty colour is not stored, because the start colour is read when the run begins.
        return CreateColorAnimation(graphic.GetGameObject(), true, {}, to, duration);
    }
    static A& Color(engine::Graphic& graphic, engine::Color from, engine::Color to, float duration) {
        return CreateColorAnimation(graphic.GetGameObject(), false, from, to, duration);
    }

  protected:
    using UIAnimationCore::UIAnimationCore;

  private:
    // The 0 only fills the `from` parameter, which CreateAnimation skips here.
    static A& From(Type type, engine::RectTransform& t, float to, float duration) {
        return CreateAnimation(type, t.GetGameObject(), true, 0, to, duration);
    }
    static A& FromTo(Type type, engine::RectTransform& t, float from, float to, float duration) {
        return CreateAnimation(type, t.GetGameObject(), false, from, to, duration);
    }
};

}  // namespace Ferlo
