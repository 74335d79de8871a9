#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "game/Theme/Theme.h"
#include "game/Theme/ThemeManager.h"

namespace engine {
class Image;
}

namespace scene {

// Item ids of the themes. Gameplay reads the first three itself; the rest are for objects that follow the
// theme through a theme behaviour.
namespace ThemeIds {
// The colour of packs, the wheel's line and letters, and found cells.
inline constexpr const char* CellFill = "cell-fill-color";
// Start colours of the wheel's wave and edge-dot effects.
inline constexpr const char* CircleWave = "circle-wave-gradient-color";
// Start colours of the found-word streak effects.
inline constexpr const char* StreakEffect = "continue-finding-word-effect";
// The picture behind every screen.
inline constexpr const char* Background = "background-image";
// What moves over the background picture (none in the default theme).
inline constexpr const char* Decorations = "background-decorations";
// Text drawn straight on the background.
inline constexpr const char* BackgroundText = "background-text-color";
// The face of the main action buttons (play, unlock).
inline constexpr const char* Button = "button-color";
}  // namespace ThemeIds

// The catalogue of item ids, in the order every theme's items follow.
std::vector<Bramwick::ThemeManager::ItemId> ThemeItemIds();
// The free default theme first, then one per decoration set (Autumn, Circles, Connections, Night, Phases,
// Rain, Underwater, Winter), each locked behind a price.
std::vector<Bramwick::Theme> ThemeTable();

// The object "ThemeManager" under `parent`, holding the ids and the themes.
Bramwick::ThemeManager& BuildThemes(engine::GameObject& parent);

// The graphic on `object` takes the theme's colour item `colorId`, now and at every theme change.
void FollowThemeColor(engine::GameObject& object, const char* colorId);
// The full-screen background follows the theme: its picture cross-fades to each new theme's, and the
// theme's decorations live in `decorations`, a layer above it. It shows the default theme's picture until the
// themes start.
void FollowThemeBackground(engine::Image& background, engine::GameObject& decorations);

}  // namespace scene
