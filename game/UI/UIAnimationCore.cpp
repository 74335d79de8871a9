/*
 * Drives one property of an object from a start to an end value, frame by frame. Run finds the
 * target component, samples the start value if asked to and starts the clock; Update then advances
 * the time and has Apply write the eased value. When the duration is reached, EndRun either
 * reports the finish or starts the next loop through Run again. Init has to succeed before Apply
 * and ReadCurrentFrom are called, since they use the handles it fills.
 */
#include "game/UI/UIAnimationCore.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/Utils/Utils.h"

namespace Ferlo {

const char* UIAnimationCore::TypeName(Type type) {
    switch (type) {
        case Type::PositionX:
            return "PositionX";
        case Type::PositionY:
            return "PositionY";
        case Type::ScaleX:
            return "ScaleX";
        case Type::ScaleY:
            return "ScaleY";
        case Type::RotationZ:
            return "RotationZ";
        case Type::Width:
            return "Width";
        case Type::Height:
            return "Height";
        case Type::Color:
            return "Color";
        case Type::Alpha:
            return "Alpha";
    }
    return "?";
}

void UIAnimationCore::Remove() {
    // Stopped at once: the component itself goes at the end of the frame.
    isPlaying = false;
    // Lets GetUIAnimation pass over this component, which can still be found on the object until
    // the frame ends.
    isDestroyed = true;
    GetScene().Destroy(this);
    // Only a canvas group that this animation added goes with it; one that was already on the
    // object stays.
    if (canvasGroupAdded && canvasGroup) {
        GetScene().Destroy(canvasGroup.Get());
    }
}

bool UIAnimationCore::Init() {
    // Every object carries a rectangle transform, so the position and size types always find theirs.
    rectT = &Transform();
    if (type == Type::Color) {
        graphic = GetComponent<engine::Graphic>();
        if (!graphic) {
            engine::Log::Error(std::string("[UIAnimation] Cannot play ") + TypeName(type) +
                               " animation on GameObject " + GetGameObject().Name() +
                               ": There is no Graphic component.");
            return false;
        }
    } else if (type == Type::Alpha) {
        canvasGroup = GetComponent<engine::CanvasGroup>();
        if (!canvasGroup) {
            auto& added = GetGameObject().AddComponent<engine::CanvasGroup>();
            added.SetBlocksRaycasts(false);
            canvasGroup = &added;
            canvasGroupAdded = true;
        }
    }
    return true;
}

void UIAnimationCore::Run(bool looping) {
    if (!Init()) {
        return;
    }
    // The start value is sampled before any delay, so a change made to the property while the
    // delay runs does not move the start.
    if (useCurrentFrom) {
        ReadCurrentFrom();
    }
    // Shows time 0 of the run at once, so the object does not keep its earlier look during a start
    // delay.
    if (startOnFirstFrame) {
        Apply(0);
    }
    if (startDelay > 0 && !looping) {
        // isPlaying and elapsedTime change only once the delay is over, so a fresh animation
        // reports that it is not playing while it waits.
        Invoke(startDelay, [this] {
            isPlaying = true;
            elapsedTime = 0;
        });
    } else {
        isPlaying = true;
        elapsedTime = 0;
    }
}

void UIAnimationCore::Start() {
    if (playOnStart) {
        Run(false);
    }
}

void UIAnimationCore::Update() {
    if (!isPlaying) {
        return;
    }
    elapsedTime += GetTime().DeltaTime();
    // A loop under canvas groups that hide it keeps its time but leaves the object alone until it shows
    // again, so a hidden screen's pulses cost no redraw. A single run always plays out (a screen fades itself
    // in).
    if (loopType == LoopType::None || !HiddenAbove()) {
        Apply(elapsedTime);
    }
    if (elapsedTime >= duration) {
        // Cleared before EndRun, because a loop restart or the finish callback may start a run
        // that sets it again.
        isPlaying = false;
        EndRun();
    }
}

// Asks about the parent, not the object itself: an Alpha loop that takes its own group to 0 would
// otherwise count as hidden and never be brought back. An object without a parent is never hidden.
bool UIAnimationCore::HiddenAbove() {
    const engine::GameObject* parent = GetGameObject().Parent();
    return parent && groupsAbove.Get(*parent).alpha <= 0;
}

void UIAnimationCore::EndRun() {
    bool restartSkipsDelay = loopRestart == LoopRestart::SkipsDelay;
    switch (loopType) {
        case LoopType::None:
            // Removal comes before the callback, so a callback that requests the same kind of
            // animation on this object gets a new component and not the one about to go.
            if (destroyOnFinish) {
                Remove();
            }
            // A copy: the callback often replaces itself or starts another run on this animation.
            if (auto finished = OnAnimationFinished) {
                finished(GetGameObject());
            }
            break;
        case LoopType::Repeat:
            Run(restartSkipsDelay);
            break;
        case LoopType::Reverse:
            // The next run has to start from the swapped value instead of sampling the object
            // again: a pulse from 1 to 1.2 then runs from 1.2 to 1, and back.
            useCurrentFrom = false;
            std::swap(fromValue, toValue);
            std::swap(fromColor, toColor);
            Run(restartSkipsDelay);
            break;
    }
}

float UIAnimationCore::Eased(float p) const {
    switch (style) {
        case Style::Linear:
            return p;
        case Style::EaseIn:
            return Utils::EaseIn(p);
        case Style::EaseOut:
            return Utils::EaseOut(p);
        case Style::Custom:
            return animationCurve.Evaluate(p);
    }
    return p;
}

void UIAnimationCore::Apply(float time) {
    // A duration of 0 counts as complete, which avoids a division by zero and writes the end value
    // at once. Otherwise time is capped at the duration, so a late frame still lands on the end.
    // With a duration of 2, time 0.5 gives p = 0.25, and a linear run from 10 to 30 writes 15.
    float p = duration == 0 ? 1.0f : std::min(time, duration) / duration;
    float e = Eased(p);
    if (type == Type::Color) {
        if (graphic) {
            // A colour cannot overshoot: an eased value outside 0 to 1 is held at the nearer end.
            graphic->SetColor(engine::Color::Lerp(fromColor, toColor, engine::Mathf::Clamp01(e)));
        }
        return;
    }
    // Numbers are not clamped, so a custom curve can overshoot.
    float value = fromValue + (toValue - fromValue) * e;
    engine::RectTransform& t = *rectT;
    // Read first so that a type that changes one axis writes the others back as they are; x and y
    // animations can then run together on one object.
    engine::Vector2 position = t.AnchoredPosition();
    engine::Vector2 size = t.SizeDelta();
    engine::Vector3 scale = t.LocalScale();
    switch (type) {
        case Type::PositionX:
            t.SetAnchoredPosition({value, position.y});
            break;
        case Type::PositionY:
            t.SetAnchoredPosition({position.x, value});
            break;
        case Type::ScaleX:
            t.SetLocalScale({value, scale.y, scale.z});
            break;
        case Type::ScaleY:
            t.SetLocalScale({scale.x, value, scale.z});
            break;
        case Type::RotationZ:
            t.SetLocalEulerZ(value);
            break;
        case Type::Width:
            t.SetSizeDelta({value, size.y});
            break;
        case Type::Height:
            t.SetSizeDelta({size.x, value});
            break;
        case Type::Alpha:
            if (canvasGroup) {
                canvasGroup->SetAlpha(value);
            }
            break;
        case Type::Color:
            break;
    }
}

// Replaces fromValue or fromColor with what the object shows now. The authored start value is
// lost.
void UIAnimationCore::ReadCurrentFrom() {
    const engine::RectTransform& t = *rectT;
    switch (type) {
        case Type::PositionX:
            fromValue = t.AnchoredPosition().x;
            break;
        case Type::PositionY:
            fromValue = t.AnchoredPosition().y;
            break;
        case Type::ScaleX:
            fromValue = t.LocalScale().x;
            break;
        case Type::ScaleY:
            fromValue = t.LocalScale().y;
            break;
        case Type::RotationZ:
            fromValue = t.LocalEulerZ();
            break;
        case Type::Width:
            fromValue = t.SizeDelta().x;
            break;
        case Type::Height:
            fromValue = t.SizeDelta().y;
            break;
        case Type::Color:
            fromColor = graphic->Color();
            break;
        case Type::Alpha:
            fromValue = canvasGroup->Alpha();
            break;
    }
}

}  // namespace Ferlo
