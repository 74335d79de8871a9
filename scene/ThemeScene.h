#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/Theme/Theme.h"
#include "game/Theme/ThemeIds.h"
#include "game/Theme/ThemeManager.h"

namespace engine {
class Image;
}

namespace scene {

// The item ids live with the themes' machinery, so gameplay names them the same way.
namespace ThemeIds = Bramwick::ThemeIds;

// The catalogue of item ids, in the order every theme's items follow.
std::vector<Bramwick::ThemeManager::ItemId> ThemeItemIds();
// The free default theme first, then one per decoration set (Autumn, Circles, Connections, Night, Phases,
// Rain, Underwater, Winter), each locked behind a price.
std::vector<Bramwick::Theme> ThemeTable();

// The object "ThemeManager" under `parent`, holding the ids and the themes.
Bramwick::ThemeManager& BuildThemes(engine::GameObject& parent);

// The graphic on `object` takes the theme's colour item `colorId`, now and at every theme change.
void FollowThemeColor(engine::GameObject& object, const char* colorId);
// `apply` gets the theme's colour item `colorId` now and at every theme change, for a component that keeps
// the colour itself; bind it weakly to that component.
void FollowThemeColor(engine::GameObject& object, const char* colorId,
                      std::function<void(engine::Color)> apply);
// The full-screen background follows the theme: its picture cross-fades to each new theme's, and the
// theme's decorations live in `decorations`, a layer above it. It shows the default theme's picture until the
// themes start.
void FollowThemeBackground(engine::Image& background, engine::GameObject& decorations);

}  // namespace scene
