/*
 * Answers questions about the running game by reading it at the moment of the call; nothing is
 * cached and nothing in the game is changed. Most answers start at the GamePlayController instance
 * and follow its lettersWheel handle or its active level, while the screen id comes from
 * ScreensManager. A missing controller, wheel or level gives an empty string or list, 0, nullopt
 * or null. The tutorial queries build on one another: the button and the icon are looked up only
 * once the guide or tutorial they belong to shows.
 */
#include "scene/PlayProbe.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/Effect/HintEffect.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/LettersCircle.h"
#include "game/Manager/SelectLetter.h"
#include "game/UI/LetterBox.h"
#include "game/UI/ScreensManager.h"

namespace scene {

using Ferlo::GamePlayController;

engine::Vector2 PlayProbe::CentreOf(const engine::GameObject& object) {
    const engine::RectTransform& t = object.Transform();
    // The centre is taken in the object's own space and then converted, so the point is the middle
    // of the rectangle even where the pivot sits at an edge.
    return t.LocalToScreen(t.GetRect().Center());
}

std::string PlayProbe::WheelLetters() {
    std::string letters;
    GamePlayController* controller = GamePlayController::Instance();
    if (Ferlo::LettersCircle* wheel = controller ? controller->lettersWheel.Get() : nullptr) {
        for (const auto& letter : wheel->letterUIs) {
            // A box without a letter or a text still adds a space. With one character per box, the
            // string position then matches the index LetterCentre takes: boxes A, empty, C give "A
            // C", and C is at index 2.
            letters += letter && letter->letterText ? letter->letterText->GetText() : std::string(" ");
        }
    }
    return letters;
}

std::optional<engine::Vector2> PlayProbe::LetterCentre(int index) {
    GamePlayController* controller = GamePlayController::Instance();
    Ferlo::LettersCircle* wheel = controller ? controller->lettersWheel.Get() : nullptr;
    // An index out of range and an empty slot get the same answer as a missing wheel. With seven
    // boxes, 0 to 6 can give a point and 7 gives nullopt.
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

std::vector<std::string> PlayProbe::UnfoundWords() {
    std::vector<std::string> unfound;
    GamePlayController* controller = GamePlayController::Instance();
    if (!controller || !controller->CurrentActiveLevel) {
        return unfound;
    }
    const Ferlo::CurrentLevel& level = *controller->CurrentActiveLevel;
    const auto& found = level.levelSaveData->foundWords;
    for (const Ferlo::WordInfo& word : level.levelData->Words()) {
        // Words are compared exactly as stored, and the result keeps the level's order: CAT, ACT,
        // TAC with ACT found leaves CAT, TAC.
        if (std::find(found.begin(), found.end(), word.Word) == found.end()) {
            unfound.push_back(word.Word);
        }
    }
    return unfound;
}

namespace {

Ferlo::LettersCircle* Wheel() {
    GamePlayController* controller = GamePlayController::Instance();
    return controller ? controller->lettersWheel.Get() : nullptr;
}

}  // namespace

bool PlayProbe::Showing(const engine::GameObject* object) {
    // The null test comes first, so callers can pass the pointer of an unset handle straight in.
    return object && object->ActiveInHierarchy();
}

bool PlayProbe::ShuffleGuideShowing() {
    const Ferlo::LettersCircle* wheel = Wheel();
    return wheel && Showing(wheel->maskForLevel_2.Get());
}

engine::GameObject* PlayProbe::ShuffleGuideButton() {
    const Ferlo::LettersCircle* wheel = Wheel();
    // The guide test must stay in front: it is true only if there is a wheel, which makes
    // following the wheel pointer after it valid.
    return ShuffleGuideShowing() && Showing(wheel->shuffleBtnMask.Get()) ? wheel->shuffleBtnMask.Get()
                                                                         : nullptr;
}

engine::GameObject* PlayProbe::HintTutorial() {
    const Ferlo::LettersCircle* wheel = Wheel();
    Ferlo::HintEffect* hint = wheel ? wheel->hintFly.Get() : nullptr;
    return hint && Showing(&hint->GetGameObject()) ? &hint->GetGameObject() : nullptr;
}

engine::GameObject* PlayProbe::HintTutorialIcon() {
    if (!HintTutorial()) {
        return nullptr;
    }
    // HintTutorial has just returned an object, so the wheel and its hintFly are both set here.
    Ferlo::HintEffect* hint = Wheel()->hintFly.Get();
    // The single hint's icon is tried first and wins if both are active. While neither is, the
    // result is null although the tutorial itself shows.
    for (engine::GameObject* candidate : {hint->singleHintImg.Get(), hint->mutilpleHintImg.Get()}) {
        if (Showing(candidate)) {
            return candidate;
        }
    }
    return nullptr;
}

}  // namespace scene
