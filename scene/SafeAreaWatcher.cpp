/*
 * Compares the display size, safe area and banner height in each LateUpdate with the values last
 * fitted. On a difference it stores the new ones, then refits the managed screens and the extra
 * rectangles.
 */
#include "scene/SafeAreaWatcher.h"

#include "engine/core/Scene.h"
#include "game/Admob/AdmobManager.h"
#include "game/UI/AdjustRectForSafeArea.h"
#include "game/UI/ScreensManager.h"

namespace scene {

SafeAreaWatcher::Surroundings SafeAreaWatcher::Current() const {
    const engine::Display& display = GetScene().GetDisplay();
    Surroundings now{display.Width(), display.Height(), display.SafeArea(), 0};
    if (const Ferlo::AdmobManager* ads = Ferlo::AdmobManager::Instance(); ads && ads->BannerAdIsLoaded()) {
        now.bannerHeight = ads->GetBannerAdHeight();
    }
    return now;
}

void SafeAreaWatcher::LateUpdate() {
    const Surroundings now = Current();
    // An empty optional equals no value, so the first LateUpdate refits even if nothing has
    // changed.
    if (fitted == now) {
        return;
    }
    fitted = now;
    if (Ferlo::ScreensManager::IsExists()) {
        Ferlo::ScreensManager::Instance()->AjustAllScreen();
    }
    for (const auto& other : others) {
        // A rectangle may have been destroyed since it was listed.
        if (other) {
            other->AdjustScreen();
        }
    }
}

}  // namespace scene
