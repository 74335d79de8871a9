#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/fx/Animator.h"

namespace Ferlo {

// Sets off the light that sweeps across the home screen's play button.
class PlayBtnOnHome : public engine::Component {
  public:
    static constexpr const char* FlowingLightTrigger = "PlayFlowingLightAnimation";

    // Configured.
    engine::Handle<engine::Animator> flowingLightAnimator;

  protected:
    void Start() override;
};

}  // namespace Ferlo
