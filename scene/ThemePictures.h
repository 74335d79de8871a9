#pragma once

#include "engine/core/Math.h"
#include "engine/core/Texture.h"

namespace scene {

// The colours that make one theme; every item and picture of the theme follows from them.
struct ThemeLook {
    // The decorated themes' place among the decoration sets (Autumn = 0 ... Winter = 7).
    static constexpr int NoDecorations = -1;

    const char* name;
    int price;  // 0: free
    int decorationSet;
    engine::Color cellFill;
    engine::Color backgroundTop;
    engine::Color backgroundBottom;
    // Where the particle effects' colours go from white; also the sparkles of the list picture.
    engine::Color sparkle;
    engine::Color backgroundText;
    engine::Color button;
};

// The list picture's size in pixels; shown larger, it keeps this aspect.
inline constexpr engine::Vector2 ListPictureSize{270, 308};

// A list picture shown `width` wide.
constexpr engine::Vector2 ListPictureShown(float width) {
    return {width, width * ListPictureSize.y / ListPictureSize.x};
}

// The screen background: the look's gradient, bottom to top.
engine::TexturePtr BackgroundPicture(const ThemeLook& look);
// A small render of the game screen in the look, for the theme list and the unlock popup: the gradient, a
// few board cells (the first word found), the chosen-letters pill, the wheel and some sparkles.
engine::TexturePtr ListPicture(const ThemeLook& look);

}  // namespace scene
