#pragma once

#include "engine/core/Component.h"
#include "engine/core/PointerEvents.h"
#include "engine/ui/CallbackList.h"

namespace Ferlo {

// Sits behind the controls of a screen and hears the taps none of them takes. It is no control itself: it
// takes no focus and no keys, and nothing else's tap reaches it.
class TapCatcher : public engine::Component, public engine::IPointerClickHandler {
  public:
    engine::CallbackList<> OnTapped;

    void OnPointerClick(engine::PointerEventData& data) override;
};

}  // namespace Ferlo
