#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Clips everything below its object to its rectangle: the children's draw commands carry the clip rectangle
// and pointer presses outside it do not reach them. A rotated mask clips to its bounding box.
class RectMask : public Component {
  public:
    // The clip rectangle in screen pixels (origin bottom left).
    Rect ScreenRect() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
