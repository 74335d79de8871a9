#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "game/Sound/SoundsManager.h"

namespace scene {

// The id of the click every button of the game makes.
inline constexpr const char* ButtonClickSound = "button-click";
// The largest selection the wheel can make, so the highest "select" sound the table holds.
inline constexpr int MaxSelectedLetters = 7;

// The game's sound table, every clip synthesised: a rising tone per selected letter, one sound per word
// outcome, hints, coins, the win fanfare, button clicks and a gentle music loop that starts by itself.
std::vector<Ferlo::SoundsManager::SoundData> SoundTable();

// The object "SoundsManager" under `parent`, holding the table.
Ferlo::SoundsManager& BuildSounds(engine::GameObject& parent);

// Gives a button (on `button`) the game's click sound.
void AddClickSound(engine::GameObject& button);

}  // namespace scene
