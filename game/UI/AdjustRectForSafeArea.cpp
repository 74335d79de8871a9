#include "game/UI/AdjustRectForSafeArea.h"

#include "engine/core/Display.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/Admob/AdmobManager.h"
#include "game/Utils/Utils.h"

namespace Ferlo {

void AdjustRectForSafeArea::Start() {
    AdjustScreen();
}

void AdjustRectForSafeArea::LateUpdate() {
    if (!(Current() == fitted)) {
        AdjustScreen();
    }
}

AdjustRectForSafeArea::Fit AdjustRectForSafeArea::Current() const {
    const engine::Display& display = GetScene().GetDisplay();
    Fit fit{display.SafeArea(), display.Height(), 0};
    if (adjustForBannerAd) {
        if (const AdmobManager* ads = AdmobManager::Instance(); ads && ads->BannerAdIsLoaded()) {
            fit.banner = ads->GetBannerAdHeight();
        }
    }
    return fit;
}

void AdjustRectForSafeArea::AdjustScreen() {
    fitted = Current();
    const float belowSafeArea = fitted.safeArea.y;
    const float aboveSafeArea = float(fitted.screenHeight) - (fitted.safeArea.y + fitted.safeArea.height);
    const engine::Canvas* canvas = Utils::GetCanvas(RectT());
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;

    // A screen is measured from the bottom edge, so the lower strip belongs to the lower edge and the upper
    // strip to the upper one; the banner always sits at the bottom.
    engine::Vector2 lower = RectT().OffsetMin();
    lower.y = (belowSafeArea + fitted.banner) / scale;
    RectT().SetOffsetMin(lower);
    engine::Vector2 upper = RectT().OffsetMax();
    upper.y = -aboveSafeArea / scale;
    RectT().SetOffsetMax(upper);
}

}  // namespace Ferlo
