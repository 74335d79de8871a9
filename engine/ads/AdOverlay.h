#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Text;

// A full-screen ad as the viewer sees it: a dimmed screen over everything else, a panel that reports a click
// when tapped, a countdown to the reward of a rewarded ad, and a close button. It lives on its own root
// canvas above every other one, so nothing below it can be touched while it is open.
class AdOverlay : public Component {
  public:
    struct Options {
        std::string format;  // "Interstitial" or "Rewarded"
        // Seconds until the reward is earned; 0: no reward (an interstitial).
        float rewardSeconds = 0;
        // Above 0: closes itself after this many seconds.
        float autoCloseSeconds = 0;
    };

    // What the viewer did: tapped the ad (each tap), stayed long enough for the reward (once), closed it
    // (once).
    std::function<void()> onClicked;
    std::function<void()> onEarned;
    std::function<void()> onClose;

    // Builds the overlay on a new root object "AdOverlay".
    static AdOverlay& Open(Scene& scene, const Options& options);

    // What the viewer does.
    void Click();
    void Close();
    // Removes the overlay without telling anyone (the ad was destroyed while showing).
    void Dismiss();

    float SecondsOpen() const { return secondsOpen; }
    bool Earned() const { return earned; }

  protected:
    void Update() override;

  private:
    void ShowStatus();

    Options options;
    Handle<Text> status;
    float secondsOpen = 0;
    bool earned = false;
    bool closed = false;
};

}  // namespace engine
