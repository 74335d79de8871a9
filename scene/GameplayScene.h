#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/Save/SaveSections.h"

namespace Ferlo {
class GamePlayController;
class InfoBanner;
}  // namespace Ferlo

namespace scene {

class GameScreen;

// The gameplay controller's configuration: prices, counts, save id and starting coins.
struct GameplayValues {
    static constexpr int CoinsToInit = 500;
    static constexpr int CoinCostOfHint = 10;
    static constexpr int CoinCostOfTargetHint = 25;
    static constexpr int CoinCostOfMultiHint = 50;
    static constexpr int NumToShowOfMultiHint = 5;
    static constexpr int NumLevelsTillShowAd = 2;
    // Not "save": that is the save store's own file name, and the controller's legacy file would clash with
    // it.
    static constexpr const char* SaveFileName = Ferlo::SaveSections::Game;
};

// A hint marker: a glowing star that flies from a hint button to the cell it reveals, trailing sparks.
engine::PrefabPtr HintMarkerPrefab();

// Adds the gameplay controller to `managers`, configured with GameplayValues and the catalogue of the scene's
// resources (content/catalogue.json), and wires it to the puzzle screen: both boards, the wheel, the
// chosen-letters display, the extra-word button, the banner, the hint buttons and the found-words and
// extra-words buttons. The hint markers and the two streak effects are built into the screen's effects layer.
// Call inside the scene's load batch: the controller starts up once the batch closes.
Ferlo::GamePlayController& BuildGamePlayController(engine::GameObject& managers, const GameScreen& screen,
                                                   Ferlo::InfoBanner* banner);

}  // namespace scene
