#include "scene/StorageNotice.h"

#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"
#include "game/Save/SaveDataManager.h"
#include "game/UI/Screen.h"
#include "game/UI/ScreensManager.h"

namespace scene {

namespace {

using Problem = engine::StorageStatus::Problem;

// A newer problem replaces one not shown yet; not being able to read outweighs a failed write.
void Collect(Problem& pending, Problem taken) {
    if (taken == Problem::CannotRead || (taken == Problem::CannotWrite && pending == Problem::None)) {
        pending = taken;
    }
}

}  // namespace

bool StorageNotice::InSight(const Ferlo::InfoBanner& shown) {
    const Ferlo::Screen* screen = shown.GetGameObject().GetComponentInParent<Ferlo::Screen>();
    if (!screen) {
        return true;  // above every screen
    }
    return Ferlo::ScreensManager::IsExists() &&
           Ferlo::ScreensManager::Instance()->CurrentScreenId() == screen->Id();
}

void StorageNotice::LateUpdate() {
    if (Ferlo::SaveDataManager::IsExists()) {
        Collect(progress, Ferlo::SaveDataManager::Instance()->Status().TakeUnreported());
    }
    Collect(settings, GetScene().Service<engine::Preferences>().Status().TakeUnreported());
    Ferlo::InfoBanner* shown = banner.Get();
    if (!shown || !InSight(*shown)) {
        return;
    }
    // One notice at a time: the banner holds a notice for 0.8 s and shrinks it away in 0.5 s.
    const double now = GetScene().GetTime().UnscaledElapsed();
    if (now < bannerFreeAt) {
        return;
    }
    Problem& next = progress != Problem::None ? progress : settings;
    if (next == Problem::None) {
        return;
    }
    const bool ofProgress = &next == &progress;
    if (next == Problem::CannotRead) {
        shown->ShowBannerInfo(ofProgress ? ProgressUnreadable : SettingsUnreadable);
    } else {
        shown->ShowBannerInfo(ofProgress ? ProgressUnwritable : SettingsUnwritable);
    }
    next = Problem::None;
    bannerFreeAt = now + NoticeSeconds;
}

}  // namespace scene
