#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/Theme/IThemeBehaviour.h"
#include "game/Theme/ThemeItem.h"
#include "game/Theme/ThemeManager.h"

namespace Bramwick {

// An object that follows one item of the active theme, named by `id`. It applies the item before its first
// frame and again at every theme change, when the gameplay's own theme colours are refreshed too.
class ThemeBehaviour : public engine::Component, public IThemeBehaviour {
  public:
    // Configured.
    std::string id;

    void NotifyThemeChanged() override;
    // The kind of item the behaviour can apply.
    virtual ThemeManager::Type ItemType() const = 0;
    // Looks the item up in the active theme and applies it; a missing id or one of another kind is logged
    // and changes nothing.
    void SetTheme();
    virtual void SetTheme(const ThemeItem& item) = 0;

    static const char* TypeName(ThemeManager::Type type);

  protected:
    void Start() override;
};

}  // namespace Bramwick
