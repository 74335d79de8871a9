#include "game/Utils/ScalesToFit.h"

#include <algorithm>

namespace Ferlo {

float ScalesToFit::FitFactor(engine::Vector2 own, engine::Vector2 parent) {
    float factor = 1;
    // An empty side fits anywhere; it must not turn the factor into a division by zero.
    if (own.x > 0) {
        factor = std::min(factor, parent.x / own.x);
    }
    if (own.y > 0) {
        factor = std::min(factor, parent.y / own.y);
    }
    return std::max(0.0f, factor);
}

void ScalesToFit::Fit() {
    const engine::RectTransform* parent = RectT().Parent();
    if (!parent) {
        return;
    }
    const float f = FitFactor(RectT().GetRect().Size(), parent->GetRect().Size());
    RectT().SetLocalScale({f, f, 1});
}

}  // namespace Ferlo
