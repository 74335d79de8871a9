#pragma once

#include "engine/core/GameObject.h"

namespace Ferlo {
class DayGiftManager;
}

namespace scene {

// The object "DayGiftManager" under `managers`, with the gifts a day can bring: coins in three sizes and a
// lucky star that is only for show. Add it after the screens and popups: it opens the gift as the game
// starts, over the home screen.
Ferlo::DayGiftManager& BuildDailyGift(engine::GameObject& managers);

}  // namespace scene
