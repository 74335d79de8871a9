/*
 * Keeps the table that decides which screens exist, how each is built and what the top bar shows
 * on it. Two passes read the same rows: one runs the builders and fills in ids and transitions,
 * the other copies out the top bar settings. The builders work on a shared ScreenSite, in which
 * the home, pack and level builders leave their parts for later wiring.
 */
#include "scene/ScreenTable.h"

#include <vector>

#include "game/Theme/ThemeScreen.h"
#include "game/UI/Screen.h"
#include "game/UI/ScreenIds.h"
#include "scene/GameScreen.h"
#include "scene/ThemeScreenScene.h"

namespace scene {

namespace {

using Ferlo::ScreenIds;
using Show = Ferlo::TopBarRow::Show;

// Each row's flag is used for both showing and hiding, so a screen leaves by the same kind of
// transition it came in with.
Ferlo::TransitionInfo Transition(bool swipe) {
    Ferlo::TransitionInfo transit;
    transit.animate = true;
    transit.animationType = swipe ? Ferlo::TransitionInfo::Type::Swipe : Ferlo::TransitionInfo::Type::Fade;
    transit.animationDuration = swipe ? 0.35f : 0.3f;
    transit.animationStyle = Ferlo::UIAnimation::Style::EaseOut;
    return transit;
}

Ferlo::Screen& BuildHome(ScreenSite& site) {
    site.home = BuildHomeScreen(*site.screens);
    return site.home.root->AddComponent<Ferlo::Screen>();
}

Ferlo::Screen& BuildPacks(ScreenSite& site) {
    site.packs = BuildPackScreen(*site.screens);
    return site.packs.root->AddComponent<Ferlo::Screen>();
}

Ferlo::Screen& BuildLevels(ScreenSite& site) {
    site.levels = BuildLevelScreen(*site.screens);
    return site.levels.root->AddComponent<Ferlo::Screen>();
}

Ferlo::Screen& TakeGame(ScreenSite& site) {
    // The puzzle screen already stands, so only its component is added here. `site.game` must be
    // set before the rows are built.
    return site.game->root->AddComponent<Ferlo::Screen>();
}

Ferlo::Screen& BuildThemeList(ScreenSite& site) {
    // The theme builder returns its screen component itself, so nothing is added to a root or
    // stored in the site.
    return BuildThemeScreen(*site.screens);
}

// BuildScreens picks the results by position: home 0, packs 1, levels 2, game 3, themes 4. Add new
// rows at the end, or move those indices too. Fields left out of a top bar entry keep the defaults
// of TopBarRow, as the note button does for Packs and Levels.
const ScreenRow Rows[] = {
    {ScreenIds::Home,
     BuildHome,
     false,
     {.noteButton = Show::Hidden,
      .backButton = Show::Hidden,
      .levelText = Show::Hidden,
      .packText = Show::Hidden,
      .chapterText = Show::Hidden,
      .refreshPoints = true}},
    {ScreenIds::Packs,
     BuildPacks,
     true,
     {.backButton = Show::Shown,
      .levelText = Show::Hidden,
      .packText = Show::Hidden,
      .chapterText = Show::Hidden,
      .rebuildPackList = true,
      .refreshPoints = true}},
    {ScreenIds::Levels,
     BuildLevels,
     true,
     {.backButton = Show::Shown,
      .levelText = Show::Hidden,
      .packText = Show::Shown,
      .chapterText = Show::Shown}},
    {ScreenIds::Game,
     TakeGame,
     false,
     {.noteButton = Show::Shown,
      .backButton = Show::Shown,
      .levelText = Show::Shown,
      .packText = Show::Hidden,
      .chapterText = Show::Hidden}},
    {ScreenIds::Themes,
     BuildThemeList,
     true,
     {.noteButton = Show::Hidden,
      .backButton = Show::Shown,
      .levelText = Show::Hidden,
      .packText = Show::Hidden,
      .chapterText = Show::Hidden}},
};

}  // namespace

std::span<const ScreenRow> ScreenRows() {
    // The span points into a static array, so it stays valid for as long as the program runs.
    return Rows;
}

std::vector<Ferlo::Screen*> BuildScreenRows(ScreenSite& site, std::span<const ScreenRow> rows) {
    std::vector<Ferlo::Screen*> built;
    for (const ScreenRow& row : rows) {
        Ferlo::Screen& screen = row.build(site);
        screen.screenId = row.id;
        screen.adjustForBannerAd = true;
        screen.showTransit = Transition(row.swipe);
        screen.hideTransit = Transition(row.swipe);
        built.push_back(&screen);
    }
    return built;
}

std::vector<Ferlo::TopBarRow> TopBarRows(std::span<const ScreenRow> rows) {
    std::vector<Ferlo::TopBarRow> topBar;
    for (const ScreenRow& row : rows) {
        topBar.push_back(row.topBar);
        // The table leaves this field out of its top bar entries. Filling it in on the copy means
        // that an id is written once per row and cannot differ between the screen and its top bar.
        topBar.back().screenId = row.id;
    }
    return topBar;
}

}  // namespace scene
