#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/CallbackList.h"
#include "game/Manager/InfoBanner.h"
#include "game/UI/GameBg.h"
#include "game/UI/Screen.h"
#include "game/UI/ScreenIds.h"
#include "game/Utils/SingleComponent.h"

namespace Ferlo {

// Owns the game's screens: exactly one is current. Switches between them by id with their transitions,
// keeps the ids left by forward switches on a back stack, and answers the back key. On the home screen a
// stray back key does not close the game: the first one asks, a second within QuitConfirmSeconds quits.
class ScreensManager : public SingleComponent<ScreensManager> {
  public:
    static constexpr const char* QuitNotice = "Press Esc again to quit";
    static constexpr double QuitConfirmSeconds = 2;

    // Configured.
    std::string homeID = ScreenIds::Home;
    std::vector<engine::Handle<Screen>> screensList;
    // The background of the game screen and the one behind level completion; either may be absent.
    engine::Handle<GameBg> gameBG;
    engine::Handle<GameBg> completeBG;
    // Where the question before quitting shows (optional: without it the first back key still only asks).
    engine::Handle<InfoBanner> noticeBanner;

    // State.
    std::vector<std::string> backStack;
    engine::Handle<Screen> currentScreen;

    // (from id, to id) when a current screen is replaced; (id) after any screen was shown.
    engine::CallbackList<std::string, std::string> OnSwitchingScreens;
    engine::CallbackList<std::string> OnShowingScreen;

    const std::string& HomeScreenId() const { return homeID; }
    std::string CurrentScreenId() const;

    // Does nothing when the screen is already current.
    void ShowScreen(const std::string& screenId);
    void ShowScreen(const std::string& screenId, bool back, bool immediate);
    void GoBack();
    void GoHome();
    void BackTo(const std::string& screenId);
    void ClearBackStacks() { backStack.clear(); }
    Screen* GetScreen(const std::string& id) const;
    void AjustAllScreen();

  protected:
    void Start() override;
    void Update() override;

  private:
    void OnBackKey();

    // When the last unanswered back key on the home screen came (unscaled seconds), if one did.
    std::optional<double> quitAskedAt;
};

}  // namespace Ferlo
