/*
 * Moves its object onto the centre of the target's rectangle in each late update, writing only on
 * a difference and keeping its own depth.
 */
#include "game/UI/CentredOver.h"

namespace Ferlo {

void CentredOver::LateUpdate() {
    const engine::RectTransform* over = target.Get();
    if (!over) {
        return;
    }
    const engine::Rect& r = over->GetRect();
    const engine::Vector2 centre = over->TransformPoint({r.x + r.width / 2, r.y + r.height / 2});
    const engine::Vector3 now = Transform().Position();
    if (now.x != centre.x || now.y != centre.y) {
        Transform().SetPosition({centre.x, centre.y, now.z});
    }
}

}  // namespace Ferlo
