#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Ferlo {

// Keeps a centred label and the mark at its left (a coin beside "+ 3 Extra Words") centred as one line:
// while the mark shows, the label stands `shift` to the right of its place; once the mark is hidden (its
// coins have flown), the label stands centred alone.
class CentredWithMark : public engine::Component {
  public:
    // Configured.
    engine::Handle<engine::GameObject> mark;
    float shift = 0;

  protected:
    void LateUpdate() override;
};

}  // namespace Ferlo
