/*
 * Words the reason why a level or chapter is locked and, on a tap, shows the stored reason beside
 * the item.
 */
#include "game/UI/LockedNotice.h"

#include "game/Manager/GamePlayController.h"
#include "game/Manager/InfoBanner.h"

namespace Ferlo {

std::string LockedNotice::ForLevel(int levelNumber) {
    return "Level " + std::to_string(levelNumber) + " opens when you finish level " +
           std::to_string(levelNumber - 1);
}

// A chapter whose first level is 41 names level 40.
std::string LockedNotice::ForChapter(int firstLevelNumber) {
    return "This chapter opens when you finish level " + std::to_string(firstLevelNumber - 1);
}

void LockedNotice::OnPointerClick(engine::PointerEventData& /*data*/) {
    GamePlayController* controller =
        GamePlayController::IsExists() ? GamePlayController::Instance() : nullptr;
    // Without a controller or a banner the tap does nothing.
    if (InfoBanner* banner = controller ? controller->noticeBanner.Get() : nullptr) {
        banner->ShowBannerInfoBeside(reason, Transform());
    }
}

}  // namespace Ferlo
