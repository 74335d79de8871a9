/*
 * Moves the player between screens and decides what the back key does. Start hides the listed
 * screens and shows the home screen; later changes all run through the three-argument ShowScreen,
 * which hides the current screen, records it for going back, shows the next one and tells the
 * listeners. GoBack, GoHome and BackTo use up the recorded ids and differ in what they leave on
 * the stack. An id that no screen has is logged, and the current screen stays.
 */
#include "game/UI/ScreensManager.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "game/Manager/GamePlayController.h"
#include "game/Popup/PopsManager.h"
#include "game/UI/ScreenIds.h"
#include "game/UI/StreakEffect.h"

namespace Ferlo {

std::string ScreensManager::CurrentScreenId() const {
    const Screen* screen = currentScreen.Get();
    return screen ? screen->Id() : std::string();
}

void ScreensManager::Start() {
    backStack.clear();
    for (const engine::Handle<Screen>& handle : screensList) {
        Screen* screen = handle.Get();
        if (!screen) {
            continue;
        }
        screen->CG();
        screen->Init();
        screen->GetGameObject().SetActive(true);
        screen->HideScreen(false, true);
    }
    // While no screen is current, this records nothing to go back to and fires only
    // OnShowingScreen.
    ShowScreen(homeID, false, true);
}

void ScreensManager::Update() {
    if (GetScene().GetInput().BackKeyDown()) {
        OnBackKey();
    }
}

void ScreensManager::OnBackKey() {
    // An open popup always takes the back key, whether or not it lets itself be closed by it.
    if (PopsManager* pops = PopsManager::Instance(); pops && pops->CloseActivePop()) {
        return;
    }
    // A targeted hint waiting for its cell is what the key calls off, not the level.
    if (GamePlayController* game = GamePlayController::IsExists() ? GamePlayController::Instance() : nullptr;
        game && game->PlayerTargetHintFlag) {
        game->EndPlayerTargetHint();
        return;
    }
    if (CurrentScreenId() == homeID) {
        // Unscaled time, so slowing or pausing the game's clock does not stretch the time for
        // answering.
        const double now = GetTime().UnscaledElapsed();
        // Asked at 10.0 s, a press at 11.5 s quits, as 1.5 is within 2. A press at 12.5 s is too
        // late and becomes a new question, timed from 12.5 s.
        if (quitAskedAt && now - *quitAskedAt <= QuitConfirmSeconds) {
            GetScene().Service<engine::Application>().Quit();
            return;
        }
        quitAskedAt = now;
        // The question stays up for as long as it can be answered.
        if (InfoBanner* banner = noticeBanner.Get()) {
            banner->ShowInfoBannerLongTime(QuitNotice, 0);
            engine::Handle<InfoBanner> shown(banner);
            Invoke(float(QuitConfirmSeconds), [shown, now, this] {
                // The asking time identifies the question. A later question or a change of screen
                // leaves another value or none, so an old timer cannot hide a newer banner.
                if (shown && quitAskedAt == now) {
                    shown->HideInfoBanner();
                }
            });
        }
    } else {
        GoBack();
    }
}

void ScreensManager::ShowScreen(const std::string& screenId) {
    if (screenId == CurrentScreenId()) {
        return;
    }
    ShowScreen(screenId, false, false);
}

void ScreensManager::ShowScreen(const std::string& screenId, bool back, bool immediate) {
    // Looked up before anything is hidden, so an unknown id does not leave the player without a
    // screen.
    Screen* next = GetScreen(screenId);
    if (!next) {
        engine::Log::Error("[ScreenController] Could not find screen with the given screenId: " + screenId);
        return;
    }
    if (Screen* current = currentScreen.Get()) {
        current->HideScreen(back, immediate);
        // A screen left by going back is not recorded; otherwise the next GoBack would return to
        // it and the two would alternate forever.
        if (!back) {
            backStack.push_back(current->Id());
        }
        // Listeners run while currentScreen is still the old screen; those of OnShowingScreen run
        // after it has changed.
        OnSwitchingScreens.Invoke(current->Id(), screenId);
    }
    next->ShowScreen(back, immediate);
    currentScreen = next;
    // A question about quitting belongs to the visit of the home screen it was asked on, and leaves with it.
    if (quitAskedAt) {
        quitAskedAt.reset();
        if (InfoBanner* banner = noticeBanner.Get()) {
            banner->HideInfoBanner();
        }
    }
    OnShowingScreen.Invoke(screenId);
}

void ScreensManager::GoBack() {
    if (backStack.empty()) {
        engine::Log::Warning("[ScreenController] There is no screen on the back stack to go back to.");
        return;
    }
    // Copied, because pop_back destroys the string on the stack.
    const std::string id = backStack.back();
    backStack.pop_back();
    engine::Log::Info("返回的screenid： " + id);
    if (id == ScreenIds::Home) {
        StreakEffect::SetActive(false);
    }
    if (id == ScreenIds::Game && StreakEffect::StreakRunning()) {
        StreakEffect::SetActive(true);
    }
    if (id == ScreenIds::Levels) {
        // The level list is never returned to: its chapter may have changed while playing.
        StreakEffect::SetActive(false);
        // On the play screen with main, pack, level on the stack, going back removes level, shows
        // home and empties the rest.
        GoHome();
    } else {
        ShowScreen(id, true, false);
    }
}

void ScreensManager::GoHome() {
    if (CurrentScreenId() == homeID) {
        return;
    }
    ShowScreen(homeID, true, false);
    ClearBackStacks();
}

// Drops ids until the wanted one is on top and leaves it there, since GoBack takes it off itself.
// With main, pack, level and a call for pack, level is dropped, pack is shown and main remains. If
// the id is not found, the stack ends up empty and home is shown.
void ScreensManager::BackTo(const std::string& screenId) {
    while (!backStack.empty()) {
        if (backStack.back() == screenId) {
            GoBack();
            return;
        }
        backStack.pop_back();
    }
    GoHome();
}

Screen* ScreensManager::GetScreen(const std::string& id) const {
    for (const engine::Handle<Screen>& handle : screensList) {
        if (Screen* screen = handle.Get(); screen && screen->Id() == id) {
            return screen;
        }
    }
    engine::Log::Error("[ScreenTransitionController] No Screen exists with the id " + id);
    return nullptr;
}

// Covers hidden screens as well as the current one, since any of them may be shown next.
void ScreensManager::AjustAllScreen() {
    for (const engine::Handle<Screen>& handle : screensList) {
        if (Screen* screen = handle.Get()) {
            screen->AdjustScreen();
        }
    }
    for (const engine::Handle<GameBg>& background : {gameBG, completeBG}) {
        if (GameBg* fitted = background.Get()) {
            fitted->SetUp();
        }
    }
}

}  // namespace Ferlo
