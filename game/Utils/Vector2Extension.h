#pragma once

#include "engine/core/Math.h"

namespace Ferlo {

// Vector helpers the letter wheel and its selection line share.
class Vector2Extension {
  public:
    // v turned counter-clockwise by `degrees`.
    static engine::Vector2 Rotate(engine::Vector2 v, float degrees);
};

}  // namespace Ferlo
