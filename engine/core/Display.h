#pragma once

#include "engine/core/Math.h"

namespace engine {

// The screen a scene is shown on: size in pixels and the safe area (pixels, origin bottom left) that notches
// and rounded corners leave free.
class Display {
  public:
    int Width() const { return width; }
    int Height() const { return height; }
    Rect SafeArea() const { return hasSafeArea ? safeArea : Rect{0, 0, float(width), float(height)}; }
    float Dpi() const { return dpi; }

    void SetSize(int w, int h) {
        width = w;
        height = h;
    }
    void SetSafeArea(Rect area) {
        safeArea = area;
        hasSafeArea = true;
    }
    void ClearSafeArea() { hasSafeArea = false; }
    void SetDpi(float value) { dpi = value; }

  private:
    int width = 1080;
    int height = 1920;
    Rect safeArea;
    bool hasSafeArea = false;
    float dpi = 160;
};

}  // namespace engine
