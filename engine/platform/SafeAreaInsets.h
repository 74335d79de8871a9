#pragma once

#include "engine/core/Display.h"

namespace engine {

// The strips of the screen, in pixels, that lie outside the display's safe area, one per edge. Each edge
// keeps its own strip (a top notch insets the top, a bottom gesture bar the bottom).
struct SafeAreaInsets {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;

    static SafeAreaInsets Of(const Display& display) {
        Rect safe = display.SafeArea();
        return {safe.XMin(), float(display.Width()) - safe.XMax(), safe.YMin(),
                float(display.Height()) - safe.YMax()};
    }
};

}  // namespace engine
