#pragma once

namespace Bramwick {

// Item ids of the themes, defined once: gameplay reads the first three itself, the rest are for objects that
// follow the theme through a theme behaviour. A misspelt id does not compile.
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
// The face of every coloured control (play, unlock and dialog buttons, progress fills, the on switch), and
// accent text on a dialog's light face.
inline constexpr const char* Button = "button-color";
}  // namespace ThemeIds

}  // namespace Bramwick
