#pragma once

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "game/Popup/PopsManager.h"
#include "game/UI/ScreensManager.h"
#include "game/Utils/LoadedScene.h"

namespace Ferlo {

// The screen manager over the game's five screen ids on plain full-screen objects (home and puzzle fade,
// the lists swipe, as in the game), and the popup manager with the game's own "not_enough_coins" and
// "RateUs" dialogs plus a "sticky" one that the back key may not close. No gameplay controller: what the
// screens and popups ask of it is skipped.
class PlainScreensFixture : public ::testing::Test {
  protected:
    static constexpr float TransitionSeconds = 0.3f;

    PlainScreensFixture();

    // Runs the first frame: the screens start on the home screen.
    void Start() { h.Step(); }
    void Settle() { h.StepSeconds(0.5f); }
    Screen& Get(const char* id) { return *manager->GetScreen(id); }
    float Alpha(const char* id) { return Get(id).CG().Alpha(); }
    bool Blocks(const char* id) { return Get(id).CG().BlocksRaycasts(); }

    engine::Harness h;
    LoadedScene::Scope sceneScope{h.GetScene()};
    engine::GameObject* popupsLayer = nullptr;
    ScreensManager* manager = nullptr;
    PopsManager* pops = nullptr;
    Popup* notEnoughCoins = nullptr;
    Popup* rateUs = nullptr;
    Popup* sticky = nullptr;
};

}  // namespace Ferlo
