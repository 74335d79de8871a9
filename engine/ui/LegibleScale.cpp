#include "engine/ui/LegibleScale.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void LegibleScale::LateUpdate() {
    const Text* label = text.Get();
    if (!label || label->FontSize() <= 0) {
        return;
    }
    const float height = label->Transform().GetRect().height;
    if (height <= 0) {
        return;
    }
    RectTransform& own = Transform();
    const float scale = own.LocalScale().y;
    if (scale <= 0) {
        return;
    }
    // Screen pixels per unit of the label without this object's own scale.
    const float pixelsPerUnit = label->Transform().WorldBounds().height / height / scale;
    // A hair over the floor, so rounding never leaves it just under.
    const float wanted = std::max(1.0f, MinPixels * 1.002f / (float(label->FontSize()) * pixelsPerUnit));
    if (std::fabs(wanted - scale) > 1e-3f) {
        own.SetLocalScale({wanted, wanted, 1});
    }
}

}  // namespace engine
