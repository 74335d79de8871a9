#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "game/Theme/ThemeBehaviour.h"

namespace Bramwick {

// Colours the graphic on its own object with a colour item of the theme.
class ThemeColorBehaviour : public ThemeBehaviour {
  public:
    // Found on the object when it wakes.
    engine::Handle<engine::Graphic> graphic;

    ThemeManager::Type ItemType() const override { return ThemeManager::Type::Color; }
    using ThemeBehaviour::SetTheme;
    void SetTheme(const ThemeItem& item) override;

  protected:
    void Awake() override;
};

}  // namespace Bramwick
