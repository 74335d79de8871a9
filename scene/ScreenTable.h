#pragma once

#include <span>

#include "engine/core/GameObject.h"
#include "game/UI/TopBarRow.h"
#include "scene/HomeScreenScene.h"
#include "scene/SelectionListScene.h"

namespace Ferlo {
class Screen;
}

namespace scene {

class GameScreen;

// What the screen builders build into, and where they leave the parts that the managers drive.
struct ScreenSite {
    engine::GameObject* screens = nullptr;
    // The puzzle screen is built before the managers (the gameplay controller is configured with it).
    const GameScreen* game = nullptr;
    HomeScreen home;
    SelectionList packs;
    SelectionList levels;
};

// Builds one screen under `site.screens` (or takes one already built) and returns its screen component.
using ScreenBuilder = Ferlo::Screen& (*)(ScreenSite& site);

struct ScreenRow {
    const char* id;
    ScreenBuilder build;
    // The lists slide sideways; the other screens fade.
    bool swipe = false;
    // What the shared top bar shows on this screen (its screen id is the row's).
    Ferlo::TopBarRow topBar;
};

// Every screen of the game, the home screen first. Adding a screen takes its behaviour, its builder and one
// row here.
std::span<const ScreenRow> ScreenRows();

// Builds every screen of `rows` with its id, its transitions and room kept for the notch and the banner ad;
// the returned screens are in the rows' order.
std::vector<Ferlo::Screen*> BuildScreenRows(ScreenSite& site, std::span<const ScreenRow> rows = ScreenRows());

// The top bar's row of every screen in `rows`.
std::vector<Ferlo::TopBarRow> TopBarRows(std::span<const ScreenRow> rows = ScreenRows());

}  // namespace scene
