#pragma once

#include <memory>
#include <string>

#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

namespace engine {
class AdService;
}

namespace Ferlo {

// Drives the three ad formats: a banner at the bottom of the screen, interstitials between levels and
// rewarded videos that pay 50 coins. Interstitials and rewarded ads are loaded again after every showing;
// a failed load is not retried. The rewarded-ad button is shown while a rewarded ad is ready. Every ad event
// is logged.
class AdmobManager : public engine::Component {
  public:
    // What was last done with the banner.
    enum class AdState { None = 0, Loaded = 1, Showing = 2, Hiden = 3 };

    // Coins a rewarded video pays, whatever the network says the reward is.
    static constexpr int RewardedCoins = 50;
    static constexpr float DelayedRewardedLoadSeconds = 5;

    // Settings: the ad units.
    std::string bannerId = "lw-pub-7401902467553118/3105827746";
    std::string interstitialId = "lw-pub-7401902467553118/5818470326";
    std::string rewardId = "lw-pub-7401902467553118/8952661480";
    // Configured: the rewarded-ad button, shown while a rewarded ad is ready.
    engine::Handle<engine::RectTransform> rewardBtnTran;

    std::shared_ptr<engine::BannerView> bannerView;
    std::shared_ptr<engine::InterstitialAd> interstitialAd;
    std::shared_ptr<engine::RewardedAd> rewardedAd;
    AdState bannerState = AdState::None;

    // The manager of the loaded scene, or null when there is none.
    static AdmobManager* Instance();
    static const char* StateName(AdState state);

    void RequestBannerAd();
    void ShowBanner();
    void HideBanner();
    bool BannerAdIsLoaded() const { return bannerState == AdState::Showing; }
    float GetBannerAdHeight() const;

    void LoadIntersAd();
    // True when an interstitial was shown.
    bool ShowInstersAd();

    void LoadRewardAd();
    void DelayLoadRewardedAd();
    // Shows the rewarded ad if one is ready; otherwise the tap has no effect.
    void ShowRewardAd();
    void OnRewardLoad();
    void OnRewardLoadFailed();
    void OnRewardLoadOpened();
    void HandleUserEarnedReward();

  protected:
    void Start() override;
    // Resizes the banner with the window, before the screens fit around it in the late update.
    void Update() override;

  private:
    engine::AdService& Ads() const;
    engine::AdSize BannerSize() const;
    void AttachInterstitialHandlers(engine::InterstitialAd& ad);
    void AttachRewardedHandlers(engine::RewardedAd& ad);
    void SetRewardButtonActive(bool active, const char* nullButtonNote);

    // Each load supersedes the one before: a callback of an older load only releases its ad.
    int interstitialRequest = 0;
    // The display size the banner was sized for.
    int bannerForWidth = 0;
    int bannerForHeight = 0;
    int rewardedRequest = 0;

    static inline engine::Handle<AdmobManager> instance;
};

}  // namespace Ferlo
