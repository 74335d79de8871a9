#pragma once

namespace engine {

// The size of a banner in screen pixels.
struct AdSize {
    float widthPixels = 0;
    float heightPixels = 0;

    // The banner that spans a portrait screen of this width: its height follows the width (about 15% of it
    // in density-independent units) within 50 to 90 units, as anchored banners do on phones.
    static AdSize PortraitAnchoredAdaptive(float screenWidthPixels, float pixelsPerUnit);
};

}  // namespace engine
