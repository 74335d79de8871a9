/*
 * Polls the safe area, the screen height and the banner height, and refits the rectangle only when
 * one of them differs from what was last applied. Start fits once; LateUpdate compares a fresh
 * Current() with the stored `fitted`, and AdjustScreen records the new values before it moves
 * anything. The strips come in screen pixels and are divided by the canvas scale before they reach
 * the rectangle.
 */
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
    engine::RectTransform& rect = RectT();
    if (!keepSize) {
        FitToSafeArea(rect, fitted.safeArea, fitted.screenHeight, fitted.banner);
        return;
    }
    const float scale = Scale(rect);
    // Half the difference of the strips is how far the middle of the free room lies from the
    // middle of the screen: with 100 below and 40 above, the rectangle rises by 30.
    const float lower = (fitted.safeArea.y + fitted.banner) / scale;
    const float upper = (float(fitted.screenHeight) - (fitted.safeArea.y + fitted.safeArea.height)) / scale;
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, (lower - upper) / 2});
}

float AdjustRectForSafeArea::Scale(const engine::RectTransform& rect) {
    const engine::Canvas* canvas = Utils::GetCanvas(rect);
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

void AdjustRectForSafeArea::FitToSafeArea(engine::RectTransform& rect, const engine::Rect& safeArea,
                                          int screenHeight, float banner) {
    const float belowSafeArea = safeArea.y;
    const float aboveSafeArea = float(screenHeight) - (safeArea.y + safeArea.height);
    const float scale = Scale(rect);

    // A screen is measured from the bottom edge, so the lower strip belongs to the lower edge and the upper
    // strip to the upper one; the banner always sits at the bottom.
    engine::Vector2 lower = rect.OffsetMin();
    lower.y = (belowSafeArea + banner) / scale;
    rect.SetOffsetMin(lower);
    engine::Vector2 upper = rect.OffsetMax();
    // The upper offset counts upwards, so moving the edge in takes a negative value: 90 pixels at
    // scale 3 give -30.
    upper.y = -aboveSafeArea / scale;
    rect.SetOffsetMax(upper);
}

}  // namespace Ferlo
