#pragma once

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "game/UI/UIBaseBehaviour.h"

namespace Ferlo {

// Keeps a full-screen rectangle inside the device's safe area: each edge gives up the unsafe strip on its
// own side, and the lower edge also the banner ad's height while a banner shows. It fits the rectangle
// before its first frame and again whenever the safe area, the screen or the banner changes (the banner
// loads some time after start-up).
class AdjustRectForSafeArea : public UIBaseBehaviour {
  public:
    // Also keep clear of the banner ad.
    bool adjustForBannerAd = false;
    // Keep the rectangle's size and move it instead, so it stays centred in the room the strips leave (a
    // dialog's panel, anchored to the screen's middle).
    bool keepSize = false;

    void AdjustScreen();

    // Moves the lower and upper edges of `rect` in by the unsafe strip of the screen on their side (pixels,
    // through the scale of the canvas above it), the lower edge also by `banner` pixels.
    static void FitToSafeArea(engine::RectTransform& rect, const engine::Rect& safeArea, int screenHeight,
                              float banner);

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    struct Fit {
        engine::Rect safeArea;
        int screenHeight = 0;
        float banner = 0;
        bool operator==(const Fit&) const = default;
    };
    Fit Current() const;
    // Screen pixels per unit of the canvas above `rect`.
    static float Scale(const engine::RectTransform& rect);

    Fit fitted;
};

}  // namespace Ferlo
