#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

namespace Ferlo {

// Keeps its object centred over another one wherever the layout puts that: a tutorial's explanation stays
// over the wheel it speaks of, clear of the board, in a tall window as in a wide one.
class CentredOver : public engine::Component {
  public:
    // Configured.
    engine::Handle<engine::RectTransform> target;

  protected:
    void LateUpdate() override;
};

}  // namespace Ferlo
