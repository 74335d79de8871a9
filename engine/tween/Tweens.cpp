/*
 * Builds tweens, hands them to the scene's TweenManager and returns handles to them. The property
 * tweens share one path: a getter and a setter for the target are wrapped in a ValueTween, which
 * reads its start value through the getter when its first run begins and writes each blended value
 * through the setter. Float uses the same class without a target.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/CanvasGroup.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Graphic.h"

namespace engine::Tweens {

namespace {

TweenHandle Register(Scene& scene, const std::shared_ptr<Tween>& tween) {
    // The manager shares ownership here. The returned handle is only a weak reference, so the
    // caller may discard it and the tween still runs.
    scene.Service<TweenManager>().Add(tween);
    return TweenHandle(tween);
}

// A tween of one property of `target` (a component or a transform) that belongs to `owner`.
template <class T, class Target>
TweenHandle PropertyTween(Target& target, GameObject& owner, std::function<T()> get,
                          std::function<void(const T&)> set, T to, float duration) {
    // The Handle watches the target itself, because the accessors hold a raw pointer to it and may
    // run only while it exists. The owner supplies the scene and is what KillTweensOf matches.
    return Register(owner.GetScene(),
                    std::make_shared<ValueTween<T>>(Handle<Object>(&target), &owner, std::move(get),
                                                    std::move(set), to, duration));
}

}  // namespace

TweenHandle Move(RectTransform& rect, Vector3 to, float duration) {
    RectTransform* r = &rect;
    // The value type is spelled out because it cannot be deduced from lambdas passed as
    // std::function.
    return PropertyTween<Vector3>(
        rect, rect.GetGameObject(), [r] { return r->Position(); },
        [r](const Vector3& v) { r->SetPosition(v); }, to, duration);
}

TweenHandle LocalMove(RectTransform& rect, Vector3 to, float duration) {
    RectTransform* r = &rect;
    return PropertyTween<Vector3>(
        rect, rect.GetGameObject(), [r] { return r->LocalPosition(); },
        [r](const Vector3& v) { r->SetLocalPosition(v); }, to, duration);
}

TweenHandle AnchorMove(RectTransform& rect, Vector2 to, float duration) {
    RectTransform* r = &rect;
    return PropertyTween<Vector2>(
        rect, rect.GetGameObject(), [r] { return r->AnchoredPosition(); },
        [r](const Vector2& v) { r->SetAnchoredPosition(v); }, to, duration);
}

TweenHandle Scale(RectTransform& rect, Vector3 to, float duration) {
    RectTransform* r = &rect;
    return PropertyTween<Vector3>(
        rect, rect.GetGameObject(), [r] { return r->LocalScale(); },
        [r](const Vector3& v) { r->SetLocalScale(v); }, to, duration);
}

TweenHandle Scale(RectTransform& rect, float to, float duration) {
    return Scale(rect, Vector3{to, to, to}, duration);
}

// The blend is plain arithmetic on the angle, with no shortest way round: if LocalEulerZ reads 350
// and the target is 10, the rectangle turns back through 180 instead of on by 20.
TweenHandle Rotate(RectTransform& rect, float degrees, float duration) {
    RectTransform* r = &rect;
    return PropertyTween<float>(
        rect, rect.GetGameObject(), [r] { return r->LocalEulerZ(); },
        [r](const float& v) { r->SetLocalEulerZ(v); }, degrees, duration);
}

TweenHandle Fade(CanvasGroup& group, float to, float duration) {
    CanvasGroup* g = &group;
    return PropertyTween<float>(
        group, group.GetGameObject(), [g] { return g->Alpha(); }, [g](const float& a) { g->SetAlpha(a); }, to,
        duration);
}

TweenHandle Fade(Graphic& graphic, float to, float duration) {
    Graphic* g = &graphic;
    // The colour is read afresh at each step and only its alpha replaced, so something else can
    // change the other channels meanwhile. The clamp is needed because float blends may overshoot:
    // from 0 to 1 at an eased fraction of 1.1 gives 1.1, which is written as 1.
    return PropertyTween<float>(
        graphic, graphic.GetGameObject(), [g] { return g->Color().a; },
        [g](const float& a) { g->SetColor(g->Color().WithAlpha(Mathf::Clamp01(a))); }, to, duration);
}

// Writes all four channels, alpha included. If a Fade runs on the same graphic, whichever is
// driven later in the frame decides the alpha.
TweenHandle ColorTo(Graphic& graphic, Color to, float duration) {
    Graphic* g = &graphic;
    return PropertyTween<Color>(
        graphic, graphic.GetGameObject(), [g] { return g->Color(); }, [g](const Color& c) { g->SetColor(c); },
        to, duration);
}

TweenHandle Float(Scene& scene, float from, float to, float duration, std::function<void(float)> onValue) {
    // With no target or owner, only a link can tie this tween to an object's life or let
    // KillTweensOf find it.
    auto tween = std::make_shared<ValueTween<float>>(
        nullptr, nullptr, [from] { return from; },
        [onValue = std::move(onValue)](const float& v) {
            // Calling an empty std::function throws, so without this test a tween used just for
            // its timing and callbacks would fail at its first step.
            if (onValue) {
                onValue(v);
            }
        },
        to, duration);
    return Register(scene, tween);
}

TweenHandle Float(Component& link, float from, float to, float duration, std::function<void(float)> onValue) {
    // The link is set before the tween first moves, since a new tween is held for the frame it is
    // made in.
    return Float(link.GetScene(), from, to, duration, std::move(onValue)).SetLink(link);
}

TweenHandle Path(RectTransform& rect, std::vector<Vector3> points, float duration, PathType type,
                 PathMode mode, int resolution) {
    return Register(rect.GetGameObject().GetScene(),
                    std::make_shared<PathTween>(rect, std::move(points), duration, type, mode, resolution));
}

Sequence NewSequence(Scene& scene) {
    auto sequence = std::make_shared<SequenceTween>();
    // Does not go through Register because the caller needs a Sequence, not a plain TweenHandle.
    // Tweens that gain a parent after being registered are skipped by the manager and dropped from
    // its list.
    scene.Service<TweenManager>().Add(sequence);
    return Sequence(sequence);
}

int KillTweensOf(GameObject& object, bool complete) {
    // Searches only the manager of the object's own scene.
    return object.GetScene().Service<TweenManager>().KillTweensOf(object, complete);
}

}  // namespace engine::Tweens
