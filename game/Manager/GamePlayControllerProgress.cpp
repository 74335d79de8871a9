// The controller's side of a found grid word (letters flying into their cells and collecting coins) and of a
// completed level (progress, points, chapter bonus, extra-word pay, the level-complete popup, the next
// level).
#include <algorithm>
#include <charconv>
#include <set>

#include "engine/core/CanvasGroup.h"
#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/Grid.h"
#include "game/Manager/LevelAwards.h"
#include "game/Manager/LevelFinishPop.h"
#include "game/Manager/SelectLetter.h"
#include "game/Popup/Popup.h"
#include "game/Popup/PopupIds.h"
#include "game/Save/SaveDataManager.h"
#include "game/Sound/SoundIds.h"
#include "game/Utils/AccessibilitySettings.h"
#include "game/Utils/LinkSettings.h"
#include "game/Utils/PreferenceKeys.h"

namespace Ferlo {

namespace {

// Flies copies of a found word's letters to their cells, where LandLetter pays the coin and
// reveals the letter, and settles a level once its board is finished. CompleteIfBoardFinished
// starts the settlement, CompleteGivenLevel books progress, points and coins and saves, and
// ShowLevelCompletePop shows the result after a delay. Closing that popup leads to the next level
// or back to the finished board. Rewards are in Coins before they are animated, so the animations
// only show what is already booked.
constexpr float LetterFlightTime = 0.25f;
constexpr float LetterFlightStagger = 0.08f;
constexpr float LetterSpacing = 70;
// Waited in full: unlike the two flight times, it does not go through
// AccessibilitySettings::MotionTime.
constexpr float CompletePopDelay = 1;
// Hint and video buttons on a finished board: faded, to say they do nothing there.
constexpr float FinishedBoardControlAlpha = 0.35f;

}  // namespace

// ---- Letter flights ----

float GamePlayController::GetPosX(int index, int count) {
    // Centres the row on 0 with 70 between neighbours. Three letters stand at -70, 0 and 70; four
    // have no middle letter and stand at -105, -35, 35 and 105.
    const int half = count / 2;
    if (count % 2 == 1) {
        return float(index - half) * LetterSpacing;
    }
    return index < half ? float(index + 1 - half) * LetterSpacing - LetterSpacing / 2
                        : float(index - half) * LetterSpacing + LetterSpacing / 2;
}

// Takes the list by value because the routine is suspended between letters and must own what it
// walks through. Letters set off one after another, without waiting for the previous one to land.
engine::Routine GamePlayController::DoFlyAnimation(LetterFlights flights) {
    engine::RectTransform* flyTemplate = choosedLetters ? choosedLetters->flyTxt.Get() : nullptr;
    const GridBlock* first = flights.empty() ? nullptr : flights.front()->cell.Get();
    const float scale = first ? first->Transform().LocalScale().x : 1;
    const int count = int(flights.size());
    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<LetterFlight>& flight = flights[size_t(i)];
        GridBlock* cell = flight->cell.Get();
        // A letter that cannot fly lands at once, so its coin is still paid and its flight does
        // not linger in letterFlights.
        if (!flyTemplate || !wordBoardGrid || !cell) {
            LandLetter(flight);
            continue;
        }
        engine::GameObject& letter =
            GetScene().Instantiate(flyTemplate->GetGameObject(), &wordBoardGrid->GetGameObject());
        letter.Transform().SetPosition(flyTemplate->Position());
        letter.Transform().SetAnchoredPosition(letter.Transform().AnchoredPosition() +
                                               engine::Vector2{GetPosX(i, count), 0});
        letter.Transform().SetLocalScale({scale, scale, 1});
        letter.SetActive(true);
        if (auto* text = letter.GetComponentInChildren<engine::Text>(true)) {
            text->SetText(std::string(1, flight->letter));
        }
        flight->flyingLetter = &letter;
        engine::RectTransform* slot = cell->Transform().Parent();
        const engine::Vector3 target = slot ? slot->Position() : cell->Transform().Position();
        // The callback holds the flight weakly, so a flight that its owners have dropped is not
        // kept alive by its own tween. If the flight or the controller is gone by then, nothing
        // lands.
        std::weak_ptr<LetterFlight> pending = flight;
        engine::Handle<GamePlayController> self(this);
        flight->move = engine::Tweens::Move(letter.Transform(), target,
                                            AccessibilitySettings::MotionTime(LetterFlightTime))
                           .OnComplete([self, pending] {
                               if (auto landed = pending.lock(); landed && self) {
                                   self->LandLetter(landed);
                               }
                           });
        co_await engine::Wait{AccessibilitySettings::MotionTime(LetterFlightStagger)};
    }
}

// The flight passed in must not be a reference to an element of letterFlights itself, because the
// erase would change or destroy it while it is still in use.
void GamePlayController::LandLetter(const std::shared_ptr<LetterFlight>& flight) {
    // Leaves the list before the coin is paid: SaveData writes Coins plus CoinsOfLettersInFlight,
    // so a flight still listed after RewardCoins could have its coin counted twice.
    std::erase(letterFlights, flight);
    if (GridBlock* cell = flight->cell.Get()) {
        if (engine::RectTransform* coin = cell->CoinToCollect()) {
            RewardCoins({coin});
        }
        if (cell->HasCoin) {
            cell->ShowCoin(false);
        }
        if (wordBoardGrid) {
            wordBoardGrid->ShowLetterAfterFly(*cell, GridBlock::State::Found, false, 0);
        }
    }
    if (engine::GameObject* letter = flight->flyingLetter.Get()) {
        GetScene().Destroy(letter);
    }
    flight->flyingLetter = nullptr;
}

int GamePlayController::CoinsOfLettersInFlight() const {
    // A set of cells, not a count of flights: two letters heading for the same coin cell pay once,
    // so three flights to two coin cells count as two coins.
    std::set<const GridBlock*> paying;
    for (const std::shared_ptr<LetterFlight>& flight : letterFlights) {
        if (const GridBlock* cell = flight->cell.Get(); cell && cell->CoinToCollect()) {
            paying.insert(cell);
        }
    }
    return WordsBoard::CoinsPerCoinCell * int(paying.size());
}

void GamePlayController::RewardCoins(const std::vector<engine::RectTransform*>& coinRects) {
    // The old total is kept so that the counter can run from it to the new one; Coins itself
    // changes at once, whatever the animation does.
    const int from = Coins;
    Coins += WordsBoard::CoinsPerCoinCell * int(coinRects.size());
    SaveDataManager::SaveSoon();
    AnimateCoins(from, Coins, coinRects);
}

// ---- Completion ----

int GamePlayController::GetGamePointsAwardedForLevel(const CurrentLevel& level) {
    return level.levelData ? LevelAwards::GamePoints(*level.levelData) : 0;
}

void GamePlayController::CompleteIfBoardFinished(const CurrentLevel& level) {
    // The serial is marked before the rewards are booked, so further calls for the same serial
    // stop here and a level is paid once.
    if (completedSerial != levelSerial && IsBoardFinish(level)) {
        completedSerial = levelSerial;
        // The finished board stays to look its words up, but the wheel forms no more words on it: an extra
        // word found now would never be paid.
        SetWheelTakesWords(false);
        CompleteGivenLevel(level);
    }
}

// Needs level.levelData to be set; the save data and the category may be missing and then simply
// bring no extra-word pay or chapter bonus.
void GamePlayController::CompleteGivenLevel(const CurrentLevel& level) {
    // Read before the level's saved state is removed below.
    const int extraWords = level.levelSaveData ? level.levelSaveData->extraWordNum : 0;
    const int old = LastCompletedLevelNumber;
    const int number = level.levelData->GameLevelNumber;
    // The maximum keeps a replay from winding progress back: finishing level 5 with 12 completed
    // leaves 12.
    LastCompletedLevelNumber = std::max(old, number);
    levelSaveDatas.Remove(level.levelData->Id());
    // The home screen's play button names the next level from now on, whichever way the player goes home.
    UpdateGameUI();
    const int pointsBefore = GamePoints;
    int points = 0;
    // c1 and c2 are the totals before and after the chapter bonus, c3 and c4 those around the
    // extra-word pay. With 100 coins, a bonus of 50 and pay of 6 they are 100, 150, 150 and 156,
    // and 56 coins are held. A part that was not paid leaves its pair at 0.
    int bonus = 0, c1 = 0, c2 = 0;
    int paidExtraWords = 0, c3 = 0, c4 = 0;
    // Compared with the old progress: LastCompletedLevelNumber is already at least this number,
    // and using it would make every completion look like a replay and pay nothing.
    const bool replay = number <= old;
    if (!replay) {
        points = GetGamePointsAwardedForLevel(level);
        GamePoints += points;
        if (level.categoryInfo && CategoryCompleted(*level.categoryInfo)) {
            bonus = level.categoryInfo->awardedCoins;
            c1 = Coins;
            Coins += LevelAwards::CoinsPerChapterAwardUnit * bonus;
            c2 = Coins;
        }
        if (extraWords > 0) {
            paidExtraWords = extraWords;
            c3 = Coins;
            Coins += LevelAwards::CoinsPerExtraWord * extraWords;
            c4 = Coins;
        }
    }
    // The popup flies these coins into the counter; until then the counter leaves them out.
    HoldCoinsForPopup(c2 - c1 + c4 - c3);
    // The entries are untyped and told apart by position, so a change of order or type here must
    // be matched where the popup reads them. The next level is looked up after progress was
    // raised; 0 goes with the flag that there is none.
    std::vector<std::any> data{level,
                               replay,
                               pointsBefore,
                               points,
                               bonus,
                               c1,
                               c2,
                               paidExtraWords,
                               c3,
                               c4,
                               !NextLevelToPlay(level).has_value(),
                               NextLevelToPlay(level).value_or(0)};
    // Saved before the popup's delay begins, so the rewards do not depend on the popup ever being
    // shown.
    SaveDataManager::SaveAtOnce();
    completePopRoutine = StartRoutine(ShowLevelCompletePop(std::move(data)));
}

engine::Routine GamePlayController::ShowLevelCompletePop(std::vector<std::any> data) {
    co_await engine::Wait{CompletePopDelay};
    PlaySound(SoundIds::Win);
    if (!PopupExists(PopupIds::LevelComplete)) {
        // Nothing will fly the rewards in.
        ReleaseHeldCoins();
        ShowCoins();
    }
    ShowLevelCompletePopup(std::move(data));
    BreakStreak();
    // The rating popup follows only for a current level whose numeric id is in RateUsLevels, and
    // only while the HasRate preference is still 0.
    const std::optional<int> id =
        CurrentActiveLevel ? IdNumber(CurrentActiveLevel->levelData->Id()) : std::optional<int>();
    // Without a rating page there is nothing to ask for.
    if (!GetScene().Service<LinkSettings>().rate.empty() &&
        GetScene().Service<engine::Preferences>().GetInt(PreferenceKeys::HasRate, 0) == 0 && id &&
        std::find(RateUsLevels.begin(), RateUsLevels.end(), *id) != RateUsLevels.end()) {
        ShowPopup(PopupIds::RateUs);
    }
}

void GamePlayController::OnLevelCompletePopClosed(bool cancelled, const std::vector<std::any>* outData) {
    // A cancelled popup or one without data gives no action and so falls through to the finished
    // board.
    const std::string* action = outData && !cancelled ? Popup::DataAt<std::string>(*outData, 0) : nullptr;
    if (action && *action == LevelFinishPop::PlayNextAction && CurrentActiveLevel) {
        StartPlayNextLevel(*CurrentActiveLevel);
        return;
    }
    // BACK and Escape alike leave the player on the finished board, to look its words up, with the way on
    // in sight.
    ShowFinishedBoard(true);
}

std::optional<int> GamePlayController::NextLevelToPlay(const CurrentLevel& finished) {
    const std::optional<int> id = finished.levelData ? IdNumber(finished.levelData->Id()) : std::nullopt;
    // Counts on from overall progress, not from the level just played: replaying level 5 with 12
    // completed leads to 13. The finished level's id only decides whether the planned levels have
    // run out.
    const int next = LastCompletedLevelNumber + 1;
    if (!id || *id >= LastPlannedLevelId || !FindLevel(next)) {
        return std::nullopt;
    }
    return next;
}

void GamePlayController::StartPlayNextLevel(const CurrentLevel& level) {
    // Past the last planned level, or past the end of a shorter catalogue, there is nothing to play next.
    const std::optional<int> next = NextLevelToPlay(level);
    if (!next) {
        GoHome();
        UpdateGameUI();
        return;
    }
    // Counted only when a next level really starts; going home leaves the counter alone.
    ++NumLevelsTillAdShows;
    const std::optional<int> id = IdNumber(level.levelData->Id());
    // The check for 0 must come before the remainder, which would otherwise divide by zero. With
    // an interval of 3 the ad comes at 3, the counter stays at 3, and the next is due at 6. A
    // multiple reached below FirstLevelWithInterstitials passes without an ad.
    if (id && *id >= FirstLevelWithInterstitials && numLevelsTillShowAd != 0 &&
        NumLevelsTillAdShows % numLevelsTillShowAd == 0) {
        ShowInterstitial();
        // Set back to one interval, itself a multiple, so the rhythm holds and the counter does
        // not keep growing.
        NumLevelsTillAdShows = numLevelsTillShowAd;
    }
    // Comes last because level may refer to CurrentActiveLevel; nothing reads it once the new
    // level has begun.
    BeginLevel(*next);
}

void GamePlayController::OnFinishedBoardNextClicked() {
    // Equal serials mean that the current level has been completed, so a click during play cannot
    // skip it.
    if (CurrentActiveLevel && completedSerial == levelSerial) {
        StartPlayNextLevel(*CurrentActiveLevel);
    }
}

// Works both ways: false restores the controls and hides the next button.
void GamePlayController::ShowFinishedBoard(bool finished) {
    for (const engine::Handle<engine::GameObject>& control : playOnlyControls) {
        if (engine::GameObject* object = control.Get()) {
            // The canvas group is added the first time a control lacks one and is reused
            // afterwards.
            engine::CanvasGroup& group = object->GetComponent<engine::CanvasGroup>()
                                             ? *object->GetComponent<engine::CanvasGroup>()
                                             : object->AddComponent<engine::CanvasGroup>();
            group.SetAlpha(finished ? FinishedBoardControlAlpha : 1);
            group.SetInteractable(!finished);
            group.SetBlocksRaycasts(!finished);
        }
    }
    if (engine::Button* next = finishedBoardNextButton.Get()) {
        next->GetGameObject().SetActive(finished);
        if (engine::Text* label = next->GetGameObject().GetComponentInChildren<engine::Text>()) {
            // Asks the same question as StartPlayNextLevel, so the label agrees with what a click
            // does: the numbered level, or home when there is none.
            const std::optional<int> number =
                CurrentActiveLevel ? NextLevelToPlay(*CurrentActiveLevel) : std::nullopt;
            label->SetText(number ? "PLAY LEVEL " + std::to_string(*number) : std::string("HOME"));
        }
    }
}

}  // namespace Ferlo
