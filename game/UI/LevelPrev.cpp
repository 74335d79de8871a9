/*
 * Dresses a pooled tile for one level, so each call has to set or undo everything an earlier level
 * may have left on it. The controller's locked and completed answers decide which parts show,
 * whether the button works and whether the marking animations run. The letter preview's look is
 * then chosen by letter count, falling back to the values it had on first use.
 */
#include "game/UI/LevelPrev.h"

#include <string>

#include "engine/core/RectTransform.h"
#include "game/Entity/LevelInfo.h"
#include "game/Manager/GamePlayController.h"
#include "game/UI/UIAnimation.h"

namespace Ferlo {

void LevelPrev::SetupLevelData(const LevelInfo& level, engine::Color packColor) {
    LevelLetterPreview* preview = levelPrevText.Get();
    // Taken only once: ApplyPreviewLook overwrites these values, so a later reading would save
    // another level's look as the default.
    if (!initialized && preview) {
        defaultRadius = preview->Radius();
        defaultFontSize = preview->FontSize();
        defaultYPos = preview->Transform().AnchoredPosition().y;
        initialized = true;
    }
    const GamePlayController* controller = GamePlayController::Instance();
    // Without a controller a level counts as neither locked nor completed, so its tile is open and
    // animated.
    const bool locked = controller && controller->LevelLocked(level);
    const bool completed = controller && controller->LevelCompleted(level);
    if (lockFlag) {
        lockFlag->SetActive(locked);
    }
    if (lockNotice) {
        lockNotice->GetGameObject().SetActive(locked);
        lockNotice->reason = LockedNotice::ForLevel(level.GameLevelNumber);
    }
    if (completeFlag) {
        completeFlag->SetActive(completed);
    }
    if (preview) {
        preview->GetGameObject().SetActive(!locked);
    }
    if (engine::Button* button = UIButton()) {
        button->SetInteractable(!locked);
    }
    if (titleText) {
        titleText->SetText("LEVEL " + std::to_string(level.GameLevelNumber));
    }
    if (preview) {
        preview->SetText(level.LetterStr());
        ApplyPreviewLook(int(level.LetterStr().size()));
    }
    // The preview keeps its own copy of the letters; the file is read again when the level is played.
    if (controller) {
        controller->ReleaseUnlessPlaying(level);
    }
    for (const engine::Handle<engine::Graphic>& graphic : colorGraphics) {
        if (graphic) {
            graphic->SetColor(packColor);
        }
    }
    // Only a level that is open and not yet completed is animated. The scale is reset because an
    // animation stopped halfway could leave the tile enlarged or shrunk.
    if (locked || completed) {
        UIAnimation::StopAllById(GetGameObject(), currLevelAnimateId);
        Transform().SetLocalScale({1, 1, 1});
    } else {
        UIAnimation::PlayAllById(GetGameObject(), currLevelAnimateId);
    }
}

// The first setting with exactly this letter count wins. With no match the defaults are written
// back, so a reused tile does not keep the size chosen for its previous level.
void LevelPrev::ApplyPreviewLook(int letterCount) {
    LevelLetterPreview& preview = *levelPrevText;
    float radius = defaultRadius;
    int fontSize = defaultFontSize;
    float yPos = defaultYPos;
    for (const LevelPrevSetting& setting : letterPrevSettings) {
        if (setting.letterCount == letterCount) {
            radius = setting.radius;
            fontSize = setting.fontSize;
            yPos = setting.yPos;
            break;
        }
    }
    preview.SetRadius(radius);
    preview.SetFontSize(fontSize);
    // Only the height changes; the horizontal position is read and written back as it was.
    engine::Vector2 position = preview.Transform().AnchoredPosition();
    position.y = yPos;
    preview.Transform().SetAnchoredPosition(position);
}

}  // namespace Ferlo
