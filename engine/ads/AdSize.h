#pragma once

namespace engine {

// The size of a banner in screen pixels.
struct AdSize {
    float widthPixels = 0;
    float heightPixels = 0;

    // The banner that spans a portrait screen of this width: its height follows the width (about 15% of it
    // in density-independent units) within 50 to 90 units, as anchored banners do on phones.
    static AdSize PortraitAnchoredAdaptive(float screenWidthPixels, float pixelsPerUnit);
    // The same banner on a screen of any shape: never taller than MaxHeightShare of the screen's height, so
    // a short or wide window keeps most of its height for the game.
    static AdSize AnchoredAdaptive(float screenWidthPixels, float screenHeightPixels, float pixelsPerUnit);

    static constexpr float MaxHeightShare = 0.12f;
};

}  // namespace engine
