#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Ferlo {

// A full-screen background that keeps clear of the screen's unsafe strips and of the banner ad while one
// shows. It fits itself shortly after it starts (the banner needs a moment) and again whenever the screen
// manager refits the screens.
class GameBg : public engine::Component {
  public:
    static constexpr float SetUpDelay = 0.1f;

    // Configured (optional): receives a line saying whose background this is and what the banner is doing.
    engine::Handle<engine::Text> text;

    void SetUp();

  protected:
    void Start() override;
};

}  // namespace Ferlo
