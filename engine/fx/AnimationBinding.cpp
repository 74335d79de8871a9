/*
 * Ties one float to one property of an object whose path is resolved once, at construction. The
 * constructor reads the property's current value through Read(), and RestoreDefault() later sends
 * that value back through Apply(). Both look the object up through its handle on each call, so a
 * binding may outlive its target.
 */
#include "engine/fx/AnimationBinding.h"

#include "engine/core/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

using Property = AnimationClip::Property;

// An empty path binds the root itself. The target member is declared before the path member, so
// the lookup runs before the string is moved away; swapping those declarations would search with a
// moved-from path.
AnimationBinding::AnimationBinding(GameObject& root, std::string path, Property property)
    : target(path.empty() ? &root : root.Find(path)), path(std::move(path)), property(property) {
    defaultValue = Read();
}

float AnimationBinding::Read() const {
    GameObject* object = target.Get();
    if (!object) {
        return 0;
    }
    const RectTransform& t = object->Transform();
    switch (property) {
        case Property::AnchoredPositionX:
            return t.AnchoredPosition().x;
        case Property::AnchoredPositionY:
            return t.AnchoredPosition().y;
        case Property::ScaleX:
        case Property::Scale:
            // One float stands for both axes, and x supplies it.
            return t.LocalScale().x;
        case Property::ScaleY:
            return t.LocalScale().y;
        case Property::RotationZ:
            return t.LocalEulerZ();
        case Property::CanvasGroupAlpha: {
            auto* group = object->GetComponent<CanvasGroup>();
            // Without the component the value is 1, fully opaque, whereas a missing object reads
            // as 0.
            return group ? group->Alpha() : 1;
        }
        case Property::GraphicAlpha: {
            auto* graphic = object->GetComponent<Graphic>();
            return graphic ? graphic->Color().a : 1;
        }
        case Property::Active:
            return object->ActiveSelf() ? 1 : 0;
    }
    return 0;
}

void AnimationBinding::Apply(float value) const {
    GameObject* object = target.Get();
    if (!object) {
        return;
    }
    RectTransform& t = object->Transform();
    switch (property) {
        case Property::AnchoredPositionX:
            // The setter takes both coordinates, so the other one is read back to keep what
            // another track or the game put there: 35 applied to (10, 20) gives (35, 20).
            t.SetAnchoredPosition({value, t.AnchoredPosition().y});
            break;
        case Property::AnchoredPositionY:
            t.SetAnchoredPosition({t.AnchoredPosition().x, value});
            break;
        case Property::ScaleX: {
            Vector3 s = t.LocalScale();
            t.SetLocalScale({value, s.y, s.z});
            break;
        }
        case Property::ScaleY: {
            Vector3 s = t.LocalScale();
            t.SetLocalScale({s.x, value, s.z});
            break;
        }
        case Property::Scale:
            // z keeps its current value.
            t.SetLocalScale({value, value, t.LocalScale().z});
            break;
        case Property::RotationZ:
            t.SetLocalEulerZ(value);
            break;
        case Property::CanvasGroupAlpha:
            if (auto* group = object->GetComponent<CanvasGroup>()) {
                group->SetAlpha(value);
            }
            break;
        case Property::GraphicAlpha:
            if (auto* graphic = object->GetComponent<Graphic>()) {
                graphic->SetColor(graphic->Color().WithAlpha(value));
            }
            break;
        case Property::Active:
            // Strictly greater, so exactly 0.5 deactivates. The 1 or 0 that Read() returns falls
            // on either side of the threshold, which lets a restored default reproduce the
            // original flag.
            object->SetActive(value > 0.5f);
            break;
    }
}

}  // namespace engine
