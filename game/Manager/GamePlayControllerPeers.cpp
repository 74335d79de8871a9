// The controller's calls into the other managers of the game, each in one place and each skipped when that
// manager is missing from the scene.
#include <charconv>

#include "engine/core/Bind.h"
#include "engine/core/Log.h"
#include "game/Admob/AdmobManager.h"
#include "game/Manager/CoinManager.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/InfoBanner.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "game/Sound/SoundsManager.h"
#include "game/Theme/ThemeIds.h"
#include "game/Theme/ThemeItem.h"
#include "game/Theme/ThemeManager.h"
#include "game/UI/GameUIController.h"
#include "game/UI/ScreenIds.h"
#include "game/UI/ScreensManager.h"

namespace Ferlo {

// Turns level ids into numbers and passes the controller's sounds, coins, banners, popups,
// screens, ads and theme look-ups on to singletons fetched anew on each call, so no manager
// pointer is kept here. A command without its manager does nothing, while a query falls back to
// false or to no colour. Coins earned with a level can be held out of the counter and released
// later. Control comes back only from the level-complete popup, which is given
// OnLevelCompletePopClosed to call.
std::optional<int> GamePlayController::IdNumber(const std::string& id) {
    int value = 0;
    auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    // Parsing stops at the first character that is not part of the number, so the end is checked
    // too: "12" gives 12, while "12a", " 12", an empty id and a number too large for int all give
    // nothing.
    if (error != std::errc() || end != id.data() + id.size()) {
        return std::nullopt;
    }
    return value;
}

void GamePlayController::PlaySound(const std::string& soundId) const {
    if (SoundsManager* sounds = SoundsManager::Instance()) {
        sounds->PlaySoundById(soundId);
    }
}

void GamePlayController::SetButtonClicksSilenced(bool silenced) const {
    if (SoundsManager* sounds = SoundsManager::Instance()) {
        // The flag is state of the shared SoundsManager and stays as set, so whoever passes true
        // has to pass false later.
        sounds->allBtnDisabled = silenced;
    }
}

// Hands over the whole total, not a change, so calling it again with the same Coins is harmless.
void GamePlayController::ShowCoins() const {
    if (CoinManager* coins = CoinManager::Instance()) {
        coins->SetCoinsAmount(Coins);
    }
}

// CompleteGivenLevel adds the rewards to Coins first and then holds the same amount here, so Coins
// is already the full total while the counter lags behind.
void GamePlayController::HoldCoinsForPopup(int amount) const {
    if (CoinManager* coins = CoinManager::Instance()) {
        coins->HoldCoins(amount);
    }
}

void GamePlayController::ReleaseHeldCoins() const {
    if (CoinManager* coins = CoinManager::Instance()) {
        coins->ReleaseAllHeldCoins();
    }
}

void GamePlayController::AnimateCoins(int from, int to,
                                      const std::vector<engine::RectTransform*>& rects) const {
    if (CoinManager* coins = CoinManager::Instance()) {
        coins->DoAnimateCoin(from, to, rects);
    }
}

void GamePlayController::ShowBanner(const std::string& text) const {
    if (infoBanner) {
        infoBanner->ShowBannerInfo(text);
    }
}

void GamePlayController::ShowNotice(const std::string& text) const {
    // The notice banner has priority; without one the text goes to the ordinary info banner, and
    // with neither it is dropped.
    if (InfoBanner* banner = noticeBanner ? noticeBanner.Get() : infoBanner.Get()) {
        banner->ShowBannerInfo(text);
    }
}

bool GamePlayController::OnGameScreen() const {
    const ScreensManager* screens = ScreensManager::Instance();
    // Without a ScreensManager the answer is false, so GoBackFromBrokenLevel then stays put.
    return screens && screens->CurrentScreenId() == ScreenIds::Game;
}

void GamePlayController::ShowPopup(const std::string& id, std::vector<std::any> inData) const {
    if (PopsManager* pops = PopsManager::Instance()) {
        pops->ShowPop(id, inData);
    }
}

// ShowLevelCompletePop asks this before showing, because a missing popup means that the held coins
// must be released by the controller itself.
bool GamePlayController::PopupExists(const std::string& id) const {
    const PopsManager* pops = PopsManager::Instance();
    return pops && pops->GetPopById(id);
}

void GamePlayController::ShowLevelCompletePopup(std::vector<std::any> data) {
    if (PopsManager* pops = PopsManager::Instance()) {
        // The bound callback is how the player's choice returns; without it neither the next level
        // nor the finished board would follow the popup.
        pops->ShowPop(PopupIds::LevelComplete, data,
                      engine::Bind(this, &GamePlayController::OnLevelCompletePopClosed));
    }
}

void GamePlayController::NotifyLevelStarted() const {
    if (GameUIController* ui = GameUIController::Instance()) {
        ui->OnNewLevelStart();
    }
}

void GamePlayController::UpdateGameUI() const {
    if (GameUIController* ui = GameUIController::Instance()) {
        ui->UpdateGameUI();
    }
}

void GamePlayController::UpdateTargetHintButton() const {
    if (GameUIController* ui = GameUIController::Instance()) {
        ui->UpdatePlayerTargetHint();
    }
}

void GamePlayController::ShowHintPrices() const {
    if (GameUIController* ui = GameUIController::Instance()) {
        ui->ShowHintPrices();
    }
}

void GamePlayController::GoBack() const {
    if (ScreensManager* screens = ScreensManager::Instance()) {
        screens->GoBack();
    }
}

void GamePlayController::GoHome() const {
    if (ScreensManager* screens = ScreensManager::Instance()) {
        screens->GoHome();
    }
}

void GamePlayController::GoBackFromBrokenLevel() const {
    // Goes back only while the game screen is current; otherwise the step back would leave some
    // other screen.
    if (OnGameScreen()) {
        GoBack();
    }
}

void GamePlayController::PreloadRewardedAd() const {
    if (AdmobManager* ads = AdmobManager::Instance()) {
        ads->LoadRewardAd();
    }
}

void GamePlayController::ShowInterstitial() const {
    if (AdmobManager* ads = AdmobManager::Instance()) {
        ads->ShowInstersAd();
    }
}

std::optional<engine::Color> GamePlayController::ThemeCellColor() const {
    const Bramwick::ThemeManager* themes = Bramwick::ThemeManager::Instance();
    // A missing manager and a missing item end alike in no colour, so callers need a colour of
    // their own to fall back on.
    const Bramwick::ThemeItem* item = themes ? themes->GetThemeItem(Bramwick::ThemeIds::CellFill) : nullptr;
    return item ? std::optional<engine::Color>(item->color) : std::nullopt;
}

}  // namespace Ferlo
