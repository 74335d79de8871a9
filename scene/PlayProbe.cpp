#include "scene/PlayProbe.h"

#include "engine/core/GameObject.h"
#include "game/Entity/LevelInfo.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/LettersCircle.h"
#include "game/Manager/SelectLetter.h"
#include "game/UI/LetterBox.h"
#include "game/UI/ScreensManager.h"

namespace scene {

using Ferlo::GamePlayController;

engine::Vector2 PlayProbe::CentreOf(const engine::GameObject& object) {
    const engine::RectTransform& t = object.Transform();
    return t.LocalToScreen(t.GetRect().Center());
}

std::string PlayProbe::WheelLetters() {
    std::string letters;
    GamePlayController* controller = GamePlayController::Instance();
    if (Ferlo::LettersCircle* wheel = controller ? controller->lettersWheel.Get() : nullptr) {
        for (const auto& letter : wheel->letterUIs) {
            letters += letter && letter->letterText ? letter->letterText->GetText() : std::string(" ");
        }
    }
    return letters;
}

std::optional<engine::Vector2> PlayProbe::LetterCentre(int index) {
    GamePlayController* controller = GamePlayController::Instance();
    Ferlo::LettersCircle* wheel = controller ? controller->lettersWheel.Get() : nullptr;
    if (!wheel || index < 0 || size_t(index) >= wheel->letterUIs.size() || !wheel->letterUIs[size_t(index)]) {
        return std::nullopt;
    }
    return CentreOf(wheel->letterUIs[size_t(index)]->GetGameObject());
}

std::string PlayProbe::CurrentScreen() {
    Ferlo::ScreensManager* screens = Ferlo::ScreensManager::Instance();
    return screens ? screens->CurrentScreenId() : std::string();
}

int PlayProbe::CurrentLevelNumber() {
    GamePlayController* controller = GamePlayController::Instance();
    return controller && controller->CurrentActiveLevel && controller->CurrentActiveLevel->levelData
               ? controller->CurrentActiveLevel->levelData->GameLevelNumber
               : 0;
}

}  // namespace scene
