/*
 * Fills one row from a chapter and its pack: texts first, then the marks and the button from the
 * locked and completed state, then the pack's colour. Both outcomes of each mark are set
 * explicitly, so a repeated call leaves no mark from the previous chapter.
 */
#include "game/UI/ChapterUI.h"

#include <string>

#include "game/Entity/CategoryData.h"
#include "game/Entity/PackData.h"
#include "game/Manager/GamePlayController.h"

namespace Ferlo {

void ChapterUI::SetupChapter(const PackData& pack, const CategoryData& chapter) {
    if (chapterTitle) {
        chapterTitle->SetText(chapter.displayTitle);
    }
    if (levelsId) {
        // The range trusts list order: a first level numbered 11 and a last numbered 20 read
        // "Levels 11 - 20".
        levelsId->SetText(chapter.LevelDatas.empty()
                              ? "THERE ARE NO LEVELS IN THIS CATEGORY!"
                              : "Levels " + std::to_string(chapter.LevelDatas.front().GameLevelNumber) +
                                    " - " + std::to_string(chapter.LevelDatas.back().GameLevelNumber));
    }
    const GamePlayController* controller = GamePlayController::Instance();
    // Without a controller both flags are false, so the row shows as playable.
    const bool locked = controller && controller->CategoryLocked(chapter);
    const bool completed = controller && controller->CategoryCompleted(chapter);
    if (lockIc) {
        lockIc->SetActive(locked);
    }
    if (completeIc) {
        completeIc->SetActive(completed);
    }
    if (startIc) {
        startIc->SetActive(!locked && !completed);
    }
    if (lockNotice) {
        lockNotice->GetGameObject().SetActive(locked);
        // A chapter without levels has no number to build a reason from, so the notice keeps the
        // one it had.
        if (!chapter.LevelDatas.empty()) {
            lockNotice->reason = LockedNotice::ForChapter(chapter.LevelDatas.front().GameLevelNumber);
        }
    }
    if (engine::Button* button = UIButton()) {
        button->SetInteractable(!locked);
    }
    for (const engine::Handle<engine::Graphic>& graphic : colorGraphic) {
        if (graphic) {
            graphic->SetColor(pack.packColor);
        }
    }
}

}  // namespace Ferlo
