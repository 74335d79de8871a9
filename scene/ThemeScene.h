#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "game/Theme/Theme.h"
#include "game/Theme/ThemeManager.h"

namespace scene {

// Item ids of the themes. Gameplay reads the first three itself; the rest are for objects that follow the
// theme.
namespace ThemeIds {
// The colour of packs, the wheel's line and letters, and found cells.
inline constexpr const char* CellFill = "cell-fill-color";
// Start colours of the wheel's wave and edge-dot effects.
inline constexpr const char* CircleWave = "circle-wave-gradient-color";
// Start colours of the found-word streak effects.
inline constexpr const char* StreakEffect = "continue-finding-word-effect";
// The screen background, top (1) to bottom (0).
inline constexpr const char* Background = "background-gradient";
// Text drawn straight on the background.
inline constexpr const char* BackgroundText = "background-text-color";
// The face of popup buttons and badges.
inline constexpr const char* Button = "button-color";
}  // namespace ThemeIds

// The catalogue of item ids, in the order every theme's items follow.
std::vector<Bramwick::ThemeManager::ItemId> ThemeItemIds();
// The free default theme first, then one per decoration set (Autumn, Circles, Connections, Night, Phases,
// Rain, Underwater, Winter), each locked behind a price.
std::vector<Bramwick::Theme> ThemeTable();

// The object "ThemeManager" under `parent`, holding the ids and the themes.
Bramwick::ThemeManager& BuildThemes(engine::GameObject& parent);

}  // namespace scene
