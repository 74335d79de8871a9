/*
 * Works out banner heights in density-independent units and converts them back to whole pixels.
 */
#include "engine/ads/AdSize.h"

#include <algorithm>
#include <cmath>

namespace engine {

AdSize AdSize::PortraitAnchoredAdaptive(float screenWidthPixels, float pixelsPerUnit) {
    constexpr float HeightShare = 0.15f;
    constexpr float MinHeight = 50;
    constexpr float MaxHeight = 90;
    const float density = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    const float widthUnits = screenWidthPixels / density;
    // At 1080 pixels and 2.625 per unit, 411.4 units give 62 high, or 163 pixels.
    const float heightUnits = std::clamp(std::round(widthUnits * HeightShare), MinHeight, MaxHeight);
    return {screenWidthPixels, std::round(heightUnits * density)};
}

AdSize AdSize::AnchoredAdaptive(float screenWidthPixels, float screenHeightPixels, float pixelsPerUnit) {
    AdSize size = PortraitAnchoredAdaptive(screenWidthPixels, pixelsPerUnit);
    // On a 1920 by 1080 screen the 236-pixel banner is cut to 129.
    size.heightPixels =
        std::min(size.heightPixels, std::floor(std::max(0.0f, screenHeightPixels) * MaxHeightShare));
    return size;
}

}  // namespace engine
