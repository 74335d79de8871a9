/*
 * Classifies a component by its dynamic type into a bit mask, running the casts once per type and
 * answering later calls from a linear search of the remembered types.
 */
#include "engine/ui/UiComponentKinds.h"

#include "engine/core/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {

uint8_t UiComponentKinds::Of(const Component& component) {
    const std::type_info* type = &typeid(component);
    for (const auto& [t, kind] : known) {
        if (t == type) {
            return kind;
        }
    }
    // Bits are combined because one type may match several casts.
    uint8_t kind = None;
    if (dynamic_cast<const Graphic*>(&component)) {
        kind |= GraphicKind;
    }
    if (dynamic_cast<const RectMask*>(&component)) {
        kind |= MaskKind;
    }
    if (dynamic_cast<const CanvasGroup*>(&component)) {
        kind |= GroupKind;
    }
    // Types that match nothing are stored too, as None, so they also skip the casts next time.
    known.emplace_back(type, kind);
    return kind;
}

}  // namespace engine
