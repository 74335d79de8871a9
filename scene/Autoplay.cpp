#include "scene/Autoplay.h"

#include "scene/PlayProbe.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/PointerDrag.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/SelectLetter.h"
#include "game/Popup/DayGiftPop.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "game/UI/GameUIController.h"
#include "game/UI/ScreenIds.h"
#include "game/UI/ScreensManager.h"
#include "scene/AutoplayPlan.h"

namespace scene {

namespace {

using Ferlo::GamePlayController;

// Moves between two letters, one frame each, so the wheel sees the finger pass every point on the way.
constexpr int StepsPerSegment = 4;
// Long enough for a screen transition, a shuffle or a letter flight to settle before the next move.
constexpr float SettleSeconds = 0.6f;
constexpr float BetweenWords = 0.35f;
constexpr float ReportDelaySeconds = 1.2f;
// The chosen box flies, opens and sends its coins off in about three seconds; the run waits no longer than
// this for it.
constexpr float GiftSeconds = 10;
// Long enough for a guide to show what it waits for (a tutorial's flight in) or to finish.
constexpr float GuideSeconds = 6;
constexpr size_t MinExtraWordLength = 3;
constexpr const char* LevelCompletePopup = Ferlo::PopupIds::LevelComplete;
constexpr const char* GameScreenId = Ferlo::ScreenIds::Game;
constexpr const char* AdCloseButtonPath = "AdOverlay/Close";
constexpr const char* ContinueButtonName = "ContinueButton";

bool PopupShowing(const char* id) {
    Ferlo::PopsManager* pops = Ferlo::PopsManager::Instance();
    Ferlo::Popup* popup = pops ? pops->GetPopById(id) : nullptr;
    return popup && popup->IsShowing();
}

}  // namespace

void Autoplay::Start() {
    StartRoutine(Play());
}

void Autoplay::Fail(std::string why) {
    engine::Log::Error("[Autoplay] " + why);
    failure = std::move(why);
    finished = true;
}

engine::Routine Autoplay::WaitFor(std::function<bool()> done, float seconds, bool* ok) {
    const double deadline = GetTime().Elapsed() + seconds;
    // A named awaitable: the compiler destroys a non-trivial temporary inside co_await twice.
    engine::Until until{[this, &done, deadline] { return done() || GetTime().Elapsed() >= deadline; }};
    co_await until;
    *ok = done();
}

engine::Routine Autoplay::Tap(engine::Vector2 screen) {
    // Named, not a braced temporary: the compiler destroys a non-trivial temporary inside co_await twice.
    std::vector<engine::Vector2> at{screen};
    co_await Drag(std::move(at));
}

engine::Routine Autoplay::Drag(std::vector<engine::Vector2> points) {
    engine::PointerDrag drag(std::move(points), StepsPerSegment);
    while (drag.QueueNext(GetScene().GetInput())) {
        co_await engine::NextFrame{};
    }
}

engine::Routine Autoplay::TypeWord(std::string word) {
    engine::Input& input = GetScene().GetInput();
    for (char letter : word) {
        input.PressLetter(letter);
        co_await engine::NextFrame{};
    }
    input.PressKey(engine::Input::Key::Enter);
    co_await engine::NextFrame{};
}

engine::Routine Autoplay::FormWord(std::string word) {
    if (byKeyboard) {
        co_await TypeWord(word);
        co_await engine::Wait{BetweenWords};
        co_await ClearInterruptions();
        co_return;
    }
    std::vector<engine::Vector2> points;
    for (int index : AutoplayPlan::LetterPath(PlayProbe::WheelLetters(), word)) {
        if (auto centre = PlayProbe::LetterCentre(index)) {
            points.push_back(*centre);
        }
    }
    if (points.empty() || points.size() != word.size()) {
        Fail("the wheel cannot spell \"" + word + "\"");
        co_return;
    }
    co_await Drag(std::move(points));
    co_await engine::Wait{BetweenWords};
    co_await ClearInterruptions();
}

engine::Routine Autoplay::TakeDailyGift() {
    Ferlo::PopsManager* pops = Ferlo::PopsManager::Instance();
    engine::Handle<Ferlo::DayGiftPop> gift(
        pops ? dynamic_cast<Ferlo::DayGiftPop*>(pops->GetPopById(Ferlo::PopupIds::DailyGift)) : nullptr);
    if (!gift || !gift->IsShowing() || gift->giftBoxs.empty() || !gift->giftBoxs.front()) {
        co_return;
    }
    co_await engine::Wait{SettleSeconds};  // it zooms in first
    if (!gift || !gift->giftBoxs.front()) {
        co_return;
    }
    engine::Log::Info("[Autoplay] opens the daily gift");
    co_await Tap(PlayProbe::CentreOf(gift->giftBoxs.front()->GetGameObject()));
    bool ok = false;
    // Named, not a temporary: the compiler destroys a non-trivial temporary inside co_await twice, and this
    // one holds a handle.
    std::function<bool()> closed = [gift] { return !gift || !gift->IsShowing(); };
    co_await WaitFor(std::move(closed), GiftSeconds, &ok);
    if (!ok) {
        Fail("the daily gift did not open");
        co_return;
    }
    co_await engine::Wait{SettleSeconds};
}

engine::Routine Autoplay::ClearInterruptions() {
    // An ad between levels: the viewer closes it with its cross.
    if (engine::GameObject* close = GetScene().FindObject(AdCloseButtonPath); PlayProbe::Showing(close)) {
        co_await Tap(PlayProbe::CentreOf(*close));
        co_await engine::Wait{SettleSeconds};
    }
    // The first extra word explains itself; its panel waits for "Continue".
    GamePlayController* controller = GamePlayController::Instance();
    Ferlo::SelectLetter* display = controller ? controller->choosedLetters.Get() : nullptr;
    if (display && display->hintFindExtraWordTEXT &&
        PlayProbe::Showing(&display->hintFindExtraWordTEXT->GetGameObject())) {
        co_await engine::Wait{SettleSeconds};  // it zooms in first
        if (engine::GameObject* button =
                display->hintFindExtraWordTEXT->GetGameObject().Find(ContinueButtonName);
            PlayProbe::Showing(button)) {
            co_await Tap(PlayProbe::CentreOf(*button));
            co_await engine::Wait{SettleSeconds};
        }
    }
    // Any other dialog over the level-complete popup (a rating request): the back key dismisses it.
    Ferlo::PopsManager* pops = Ferlo::PopsManager::Instance();
    Ferlo::Popup* top = pops ? pops->TopPopup() : nullptr;
    if (top && pops && top != pops->GetPopById(LevelCompletePopup)) {
        GetScene().GetInput().PressBack();
        co_await engine::NextFrame{};
        co_await engine::Wait{SettleSeconds};
    }
}

engine::Routine Autoplay::PassGuides() {
    bool ok = false;
    // The shuffle guide leaves one button free.
    if (PlayProbe::ShuffleGuideShowing()) {
        co_await WaitFor([] { return PlayProbe::ShuffleGuideButton() != nullptr; }, GuideSeconds, &ok);
        if (!ok) {
            Fail("the shuffle guide offered no button");
            co_return;
        }
        co_await Tap(PlayProbe::CentreOf(*PlayProbe::ShuffleGuideButton()));
        co_await engine::Wait{SettleSeconds};
    }
    // A hint tutorial: the icon, once it has flown in, gives the hint, then flies to the real button.
    if (!PlayProbe::HintTutorial()) {
        co_return;
    }
    co_await WaitFor([] { return PlayProbe::HintTutorialIcon() != nullptr; }, GuideSeconds, &ok);
    if (!ok) {
        Fail("the hint tutorial offered no hint");
        co_return;
    }
    co_await Tap(PlayProbe::CentreOf(*PlayProbe::HintTutorialIcon()));
    co_await WaitFor([] { return PlayProbe::HintTutorial() == nullptr; }, GuideSeconds, &ok);
    if (!ok) {
        Fail("the hint tutorial did not end");
    }
}

engine::Routine Autoplay::PlayLevel(int index) {
    GamePlayController* controller = GamePlayController::Instance();
    if (!controller || !controller->CurrentActiveLevel) {
        Fail("no level is being played");
        co_return;
    }
    co_await PassGuides();
    if (finished) {
        co_return;
    }
    const Ferlo::CurrentLevel& level = *controller->CurrentActiveLevel;
    const std::string letters = PlayProbe::WheelLetters();

    if (hintEveryLevels > 0 && index % hintEveryLevels == hintEveryLevels - 1 &&
        controller->Coins >= controller->CoinCostPerHint() && controller->hintBtns[0]) {
        engine::Log::Info("[Autoplay] a single hint on level " +
                          std::to_string(PlayProbe::CurrentLevelNumber()));
        co_await Tap(PlayProbe::CentreOf(controller->hintBtns[0]->GetGameObject()));
        // The marker flies for 0.7 s; the letter is on the board when it lands.
        co_await engine::Wait{1.0f};
    }

    std::optional<std::string> extra;
    if (const auto* valid = controller->AllWords()) {
        std::vector<std::string> taken = level.levelSaveData->foundWords;
        for (const Ferlo::WordInfo& word : level.levelData->Words()) {
            taken.push_back(word.Word);
        }
        extra = AutoplayPlan::ExtraWord(letters, *valid, taken, MinExtraWordLength);
    }

    // Each pass forms one word; a word found through its crossings or a hint is simply not formed.
    const size_t maxWords = level.levelData->Words().size() + 2;
    for (size_t attempt = 0; attempt < maxWords && !finished; ++attempt) {
        const std::vector<std::string> unfound = PlayProbe::UnfoundWords();
        if (unfound.empty()) {
            co_return;
        }
        if (extra && unfound.size() == 1) {
            co_await FormWord(*extra);
            extra.reset();
        }
        co_await FormWord(unfound.front());
    }
    if (!finished && !PlayProbe::UnfoundWords().empty()) {
        Fail("level " + std::to_string(PlayProbe::CurrentLevelNumber()) + " still has hidden words");
    }
}

engine::Routine Autoplay::Play() {
    bool ok = false;
    co_await WaitFor(
        [] {
            return PlayProbe::CurrentScreen() == (Ferlo::ScreensManager::Instance()
                                                      ? Ferlo::ScreensManager::Instance()->HomeScreenId()
                                                      : std::string(Ferlo::ScreenIds::Home));
        },
        10, &ok);
    Ferlo::GameUIController* ui = Ferlo::GameUIController::Instance();
    GamePlayController* controller = GamePlayController::Instance();
    if (!ok || !ui || !ui->playBtn || !controller) {
        Fail("the home screen with its play button did not appear");
        co_return;
    }
    // The extra word needs the word list, which loads on a worker at start-up.
    co_await WaitFor([controller] { return controller->AllWords() != nullptr; }, 10, &ok);
    co_await engine::Wait{SettleSeconds};
    co_await TakeDailyGift();
    if (finished) {
        co_return;
    }
    co_await Tap(PlayProbe::CentreOf(*ui->playBtn));

    for (int index = 0; index < levelsToPlay && !finished; ++index) {
        const int expected = controller->LastCompletedLevelNumber + 1;
        co_await WaitFor(
            [expected] {
                return PlayProbe::CurrentScreen() == GameScreenId &&
                       PlayProbe::CurrentLevelNumber() == expected;
            },
            10, &ok);
        co_await ClearInterruptions();
        if (!ok) {
            Fail("level " + std::to_string(expected) + " did not start");
            co_return;
        }
        co_await engine::Wait{SettleSeconds};
        co_await PlayLevel(index);
        if (finished) {
            co_return;
        }
        co_await WaitFor([] { return PopupShowing(LevelCompletePopup); }, levelTimeout, &ok);
        if (!ok || controller->LastCompletedLevelNumber != expected) {
            Fail("level " + std::to_string(expected) + " did not complete");
            co_return;
        }
        // The report (and the app's screenshot) once the popup has faded in and counted its points.
        co_await engine::Wait{ReportDelaySeconds};
        if (onLevelPlayed) {
            const Ferlo::CurrentLevel& level = *controller->CurrentActiveLevel;
            onLevelPlayed({expected, int(level.levelData->Words().size()), level.levelSaveData->extraWordNum,
                           controller->Coins});
        }
        if (index + 1 == levelsToPlay) {
            break;
        }
        // The popup counts its awards up before its buttons matter; press until the next level starts.
        for (int tries = 0; tries < 5 && PlayProbe::CurrentLevelNumber() == expected; ++tries) {
            co_await engine::Wait{1.5f};
            co_await ClearInterruptions();
            if (playNextButton && PlayProbe::CurrentLevelNumber() == expected) {
                co_await Tap(PlayProbe::CentreOf(*playNextButton));
            }
        }
    }
    finished = true;
}

}  // namespace scene
