#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "game/Theme/ThemeBehaviour.h"

namespace Bramwick {

// Hands a colour item of the theme to a component that keeps the colour itself rather than showing it on one
// graphic at once (a switch whose handle blends towards it as it moves).
class ThemeColorHandler : public ThemeBehaviour {
  public:
    // Configured; bind it weakly to the component it feeds.
    std::function<void(engine::Color)> OnColor;

    ThemeManager::Type ItemType() const override { return ThemeManager::Type::Color; }
    using ThemeBehaviour::SetTheme;
    void SetTheme(const ThemeItem& item) override;
};

}  // namespace Bramwick
