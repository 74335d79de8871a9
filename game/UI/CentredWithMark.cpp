/*
 * Sets the label's horizontal position to `shift` or 0 as the mark is active or not, writing only
 * on a change.
 */
#include "game/UI/CentredWithMark.h"

#include "engine/core/RectTransform.h"

namespace Ferlo {

void CentredWithMark::LateUpdate() {
    const engine::GameObject* shown = mark.Get();
    const float x = shown && shown->ActiveSelf() ? shift : 0;
    engine::RectTransform& t = Transform();
    if (t.AnchoredPosition().x != x) {
        t.SetAnchoredPosition({x, t.AnchoredPosition().y});
    }
}

}  // namespace Ferlo
