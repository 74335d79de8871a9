#pragma once

namespace Bramwick {

// An object that follows the theme: told whenever the active theme changes, it fetches its item again.
class IThemeBehaviour {
  public:
    virtual ~IThemeBehaviour() = default;
    virtual void NotifyThemeChanged() = 0;
};

}  // namespace Bramwick
