#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Theme/ThemeBehaviour.h"

namespace Bramwick {

// Holds one instance of a template item of the theme as a child of its own object (an animated background),
// replaced at every theme change; a theme whose item has no template leaves the object empty. With reduced
// motion the instance is kept but hidden (`AmbientMotion`), so nothing of it moves until the player turns
// motion back on.
class ThemeTemplateBehaviour : public ThemeBehaviour {
  public:
    // State.
    engine::Handle<engine::GameObject> instantiatedObj;

    ThemeManager::Type ItemType() const override { return ThemeManager::Type::Template; }
    using ThemeBehaviour::SetTheme;
    void SetTheme(const ThemeItem& item) override;
};

}  // namespace Bramwick
