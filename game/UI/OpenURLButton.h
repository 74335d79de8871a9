#pragma once

#include <string>

#include "game/UI/UIBaseBehaviour.h"

namespace Ferlo {

// The rating button: a click records that the player went to rate the game ("hasRate" = 1) and opens the
// configured address in the system browser.
class OpenURLButton : public UIBaseBehaviour {
  public:
    // Configured.
    std::string openUrl;

  protected:
    void Start() override;

  private:
    void OnClicked();
};

}  // namespace Ferlo
