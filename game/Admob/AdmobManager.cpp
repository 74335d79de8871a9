/*
 * Runs the banner, interstitial and rewarded ads of a scene on top of its ad service. Start
 * initialises the service and requests the first two; Update keeps the banner fitted to the
 * display. Full-screen ads follow a cycle: a load callback stores the ad and attaches handlers,
 * and closing or failing to open loads the next one. Each kind has a request counter that tells a
 * current answer from an outdated one. The rewarded cycle also switches its button on and off and
 * pays out coins.
 */
#include "game/Admob/AdmobManager.h"

#include <any>
#include <sstream>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/ads/AdSize.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/Manager/GamePlayController.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "game/Utils/LoadedScene.h"

namespace Ferlo {

namespace {

void Info(const std::string& text) {
    engine::Log::Info(text);
}

void Error(const std::string& text) {
    engine::Log::Error(text);
}

// The first argument is a plain prefix, and the amount is printed in micros without conversion:
// "Rewarded ad", 1500 and "EUR" give "Rewarded ad paid 1500 EUR."
std::string PaidText(const char* format, const engine::AdValue& value) {
    return std::string(format) + " paid " + std::to_string(value.valueMicros) + " " + value.currencyCode +
           ".";
}

// Stream formatting drops trailing zeros: 10.0 becomes "10", where std::to_string would give
// "10.000000".
std::string AmountText(double amount) {
    std::ostringstream text;
    text << amount;
    return text.str();
}

}  // namespace

// Searches the loaded scene only when the cached handle is empty. A failed search leaves it empty,
// so the next call looks again; callers must handle null.
AdmobManager* AdmobManager::Instance() {
    if (AdmobManager* cached = instance.Get()) {
        return cached;
    }
    engine::Scene* scene = LoadedScene::Get();
    AdmobManager* found = scene ? scene->FindObjectOfType<AdmobManager>() : nullptr;
    instance = found;
    return found;
}

const char* AdmobManager::StateName(AdState state) {
    switch (state) {
        case AdState::None:
            return "None";
        case AdState::Loaded:
            return "Loaded";
        case AdState::Showing:
            return "Showing";
        case AdState::Hiden:
            return "Hiden";
    }
    return "None";
}

engine::AdService& AdmobManager::Ads() const {
    return GetScene().Service<engine::AdService>();
}

// Initialises the service before the first requests. No rewarded ad is requested here, so
// ShowRewardAd does nothing until LoadRewardAd has delivered one.
void AdmobManager::Start() {
    // The stand-in network raises every event on the main thread, inside the frame.
    Ads().Initialize({});
    RequestBannerAd();
    LoadIntersAd();
}

// Banner.

void AdmobManager::RequestBannerAd() {
    // The old banner is destroyed before its replacement is created, so repeated requests do not
    // stack banners.
    if (bannerView) {
        bannerView->Destroy();
    }
    bannerView = std::make_shared<engine::BannerView>(Ads(), bannerId, BannerSize(),
                                                      engine::BannerView::Position::Bottom);
    bannerView->LoadAd({});
    // Set as soon as the load is requested, without waiting for its result.
    bannerState = AdState::Showing;
}

engine::AdSize AdmobManager::BannerSize() const {
    const engine::Display& display = GetScene().GetDisplay();
    return engine::AdSize::AnchoredAdaptive(float(display.Width()), float(display.Height()),
                                            Ads().Settings().pixelsPerUnit);
}

// Resizes the banner only when the display differs from the size last recorded, so an unchanged
// display costs two comparisons per frame. While there is no banner nothing is recorded, and a
// later one is still fitted.
void AdmobManager::Update() {
    const engine::Display& display = GetScene().GetDisplay();
    if (!bannerView || (display.Width() == bannerForWidth && display.Height() == bannerForHeight)) {
        return;
    }
    bannerForWidth = display.Width();
    bannerForHeight = display.Height();
    bannerView->SetSize(BannerSize());
}

void AdmobManager::ShowBanner() {
    if (bannerView) {
        bannerView->Show();
    }
    bannerState = AdState::Showing;
}

void AdmobManager::HideBanner() {
    if (bannerView) {
        bannerView->Hide();
    }
    bannerState = AdState::Hiden;
}

// Zero without a banner, so layout code can subtract the result unconditionally.
float AdmobManager::GetBannerAdHeight() const {
    return bannerView ? bannerView->GetHeightInPixels() : 0.0f;
}

// Interstitial.

void AdmobManager::LoadIntersAd() {
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    // Numbers the request so that only the newest answer counts. If a second load starts while
    // request 1 is pending, the counter becomes 2 and the answer to 1 is discarded.
    const int request = ++interstitialRequest;
    engine::Handle<AdmobManager> self(this);
    engine::InterstitialAd::Load(
        Ads(), interstitialId, {},
        [self, request](std::shared_ptr<engine::InterstitialAd> ad, std::optional<engine::AdError> error) {
            // The answer may also arrive after this manager is gone, hence the handle test first.
            // An unwanted ad is destroyed here because it is never stored anywhere.
            if (!self || request != self->interstitialRequest) {
                if (ad) {
                    ad->Destroy();
                }
                return;
            }
            // A failed load is not retried here; interstitialAd stays empty and ShowInstersAd
            // returns false until another load succeeds.
            if (error || !ad) {
                Error("interstitial ad failed to load an ad with error : " + (error ? error->message : ""));
                return;
            }
            self->interstitialAd = ad;
            self->AttachInterstitialHandlers(*ad);
        });
}

// The first group of listeners only logs and captures nothing; the two at the end hold a handle to
// the manager and start the next load.
void AdmobManager::AttachInterstitialHandlers(engine::InterstitialAd& ad) {
    ad.OnAdPaid.AddListener([](engine::AdValue value) { Info(PaidText("Interstitial ad", value)); });
    ad.OnAdImpressionRecorded.AddListener([] { Info("Interstitial ad recorded an impression."); });
    ad.OnAdClicked.AddListener([] { Info("Interstitial ad was clicked."); });
    ad.OnAdFullScreenContentOpened.AddListener([] { Info("Interstitial ad full screen content opened."); });
    ad.OnAdFullScreenContentClosed.AddListener([] { Info("Interstitial ad full screen content closed."); });
    ad.OnAdFullScreenContentFailed.AddListener([](engine::AdError error) {
        Error("Interstitial ad failed to open full screen content with error : " + error.message);
    });

    engine::Handle<AdmobManager> self(this);
    // Closing an ad requests its successor at once, so that one can be ready for the next
    // ShowInstersAd.
    ad.OnAdFullScreenContentClosed.AddListener([self] {
        Info("Interstitial Ad full screen content closed.");
        if (self) {
            self->LoadIntersAd();
        }
    });
    // An ad that could not open is replaced as well; otherwise the cycle would stop here.
    ad.OnAdFullScreenContentFailed.AddListener([self](engine::AdError error) {
        Error("Interstitial ad failed to open full screen content with error : " + error.message);
        if (self) {
            self->LoadIntersAd();
        }
    });
}

// True means that showing was started, not that the ad has been watched or closed.
bool AdmobManager::ShowInstersAd() {
    if (!interstitialAd || !interstitialAd->CanShowAd()) {
        Error("Interstitial ad is not ready yet.");
        return false;
    }
    Info("Showing interstitial ad.");
    interstitialAd->Show();
    return true;
}

// Rewarded.

void AdmobManager::LoadRewardAd() {
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    // Counted apart from the interstitial requests, so loading one kind does not invalidate a
    // pending load of the other.
    const int request = ++rewardedRequest;
    engine::Handle<AdmobManager> self(this);
    engine::RewardedAd::Load(
        Ads(), rewardId, {},
        [self, request](std::shared_ptr<engine::RewardedAd> ad, std::optional<engine::AdError> error) {
            if (!self || request != self->rewardedRequest) {
                if (ad) {
                    ad->Destroy();
                }
                return;
            }
            if (error || !ad) {
                Error("Rewarded ad failed to load an ad with error : " + (error ? error->message : ""));
                // Unlike a failed interstitial, this also hides the button, as there is no ad
                // behind it.
                self->OnRewardLoadFailed();
                return;
            }
            self->rewardedAd = ad;
            self->OnRewardLoad();
            self->AttachRewardedHandlers(*ad);
        });
}

// Opening hides the reward button, and closing or failing loads the next ad, whose arrival shows
// the button again through OnRewardLoad.
void AdmobManager::AttachRewardedHandlers(engine::RewardedAd& ad) {
    engine::Handle<AdmobManager> self(this);
    ad.OnAdPaid.AddListener([](engine::AdValue value) { Info(PaidText("Rewarded ad", value)); });
    ad.OnAdImpressionRecorded.AddListener([] { Info("Rewarded ad recorded an impression."); });
    ad.OnAdClicked.AddListener([] { Info("Rewarded ad was clicked."); });
    ad.OnAdFullScreenContentOpened.AddListener([self] {
        Info("Rewarded ad full screen content opened.");
        if (self) {
            self->OnRewardLoadOpened();
        }
    });
    ad.OnAdFullScreenContentClosed.AddListener([] { Info("Rewarded ad full screen content closed."); });
    ad.OnAdFullScreenContentFailed.AddListener([](engine::AdError error) {
        Error("Rewarded ad failed to open full screen content with error : " + error.message);
    });

    ad.OnAdFullScreenContentClosed.AddListener([self] {
        Info("Rewarded Ad full screen content closed.");
        if (self) {
            self->LoadRewardAd();
        }
    });
    ad.OnAdFullScreenContentFailed.AddListener([self](engine::AdError error) {
        Error("Rewarded ad failed to open full screen content with error : " + error.message);
        if (self) {
            self->LoadRewardAd();
        }
    });
}

void AdmobManager::DelayLoadRewardedAd() {
    Info("延迟加载激励广告5000毫秒。。。。。。。。。。。。。。。。。。");
    Invoke(DelayedRewardedLoadSeconds, [this] { LoadRewardAd(); });
}

// Returns silently when no ad is ready. Coins depend on the reward callback alone, so closing the
// ad without earning the reward pays nothing.
void AdmobManager::ShowRewardAd() {
    if (!rewardedAd || !rewardedAd->CanShowAd()) {
        return;
    }
    engine::Handle<AdmobManager> self(this);
    rewardedAd->Show([self](engine::AdReward reward) {
        Info("Rewarded ad rewarded the user. Type: " + reward.type +
             ", amount: " + AmountText(reward.amount) + ".");
        if (self) {
            self->HandleUserEarnedReward();
        }
    });
}

// Without a game controller neither coins nor popup are given.
void AdmobManager::HandleUserEarnedReward() {
    GamePlayController* game = GamePlayController::Instance();
    if (!game) {
        return;
    }
    // Read on both sides of the payment, so the popup gets the real balances rather than a
    // computed sum.
    const int before = game->Coins;
    game->GiveActualCoins(RewardedCoins, false);
    const int after = game->Coins;
    // The coins are already paid at this point, so a missing popup manager costs only the message.
    if (PopsManager* pops = PopsManager::Instance()) {
        pops->ShowPop(PopupIds::RewardAdGranted,
                      {std::any(RewardedCoins), std::any(before), std::any(after)});
    }
}

// The rewarded-ad button.

void AdmobManager::SetRewardButtonActive(bool active, const char* nullButtonNote) {
    // The button is reached through a handle and may be gone; then the note is logged, or nothing
    // happens if the note is null.
    if (engine::RectTransform* button = rewardBtnTran.Get()) {
        button->GetGameObject().SetActive(active);
    } else if (nullButtonNote) {
        Info(nullButtonNote);
    }
}

void AdmobManager::OnRewardLoad() {
    SetRewardButtonActive(true, "AdLoad, 激励按钮是Null, Loaded");
}

void AdmobManager::OnRewardLoadFailed() {
    SetRewardButtonActive(false, "Failed, 激励按钮是Null, Loaded");
}

void AdmobManager::OnRewardLoadOpened() {
    SetRewardButtonActive(false, nullptr);
}

}  // namespace Ferlo
