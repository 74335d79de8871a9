/*
 * Plays the end-of-level popup from an untyped input array. OnShowing fills in the texts and,
 * unless the level is a replay, starts ProgressRoutine, which takes its steps strictly in turn:
 * points, chapter bar, chapter coins, extra-word coins. The decorations run beside it in a routine
 * of their own. The counter lags behind the coins already credited until FlyCoins releases them,
 * so both Close and OnHiding go through SettleCounter, which stops the progress and sets the
 * counter to the controller's total.
 */
#include "game/Manager/LevelFinishPop.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/tween/Tweens.h"
#include "game/Entity/CategoryData.h"
#include "game/Entity/CurrentLevel.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/PackData.h"
#include "game/Manager/CoinManager.h"
#include "game/Manager/GamePlayController.h"

namespace Ferlo {

namespace {

// Slider value of a chapter with nothing finished; the other 0.905 of the bar is shared out among
// the chapter's levels.
constexpr float BarStart = 0.095f;
constexpr double PhaseMs = 500;

// A missing or mistyped input reads as nothing: no level, no replay, zero points and coins.
template <class T>
T Item(const std::vector<std::any>& data, size_t index) {
    const T* value = Popup::DataAt<T>(data, index);
    return value ? *value : T{};
}

std::string UpperCase(std::string text) {
    // Works byte by byte. The unsigned char matters: where char is signed, bytes above 127 would
    // reach toupper as negative values, which is undefined.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

template <class T>
void SetShown(const engine::Handle<T>& part, bool shown) {
    if (part) {
        part->GetGameObject().SetActive(shown);
    }
}

}  // namespace

// Maps finished / total onto BarStart to 1: 5 of 10 gives 0.095 + 0.905 * 0.5 = 0.5475. A total of
// 0 counts as nothing finished, and so does the -1 that OnShowing passes when it has no level
// data.
float LevelFinishPop::ChapterBarPosition(int finished, int total) {
    const float fraction = total > 0 ? float(finished) / float(total) : 0.0f;
    if (fraction < 0) {
        return BarStart;
    }
    return BarStart + (1 - BarStart) * std::min(fraction, 1.0f);
}

// The cast drops the fraction. With 100 points and 15 awarded, p = 0 shows 101, p = 0.5 adds 14 *
// 0.5 + 1 = 8 and shows 108, and p = 1 shows the full 115.
int LevelFinishPop::PointsAt(int currentGamePoints, int awardedGamePoints, float p) {
    return currentGamePoints + int(float(awardedGamePoints - 1) * p + 1);
}

void LevelFinishPop::OnShowing(const std::vector<std::any>& inData) {
    const auto level = Item<CurrentLevel>(inData, InLevel);
    const bool replay = Item<bool>(inData, InReplay);
    Progress progress;
    progress.currentGamePoints = Item<int>(inData, InCurrentGamePoints);
    progress.awardedGamePoints = Item<int>(inData, InAwardedGamePoints);
    progress.categoryCoins = Item<int>(inData, InCategoryCoins);
    progress.categoryCoinsFrom = Item<int>(inData, InCategoryCoinsFrom);
    progress.categoryCoinsTo = Item<int>(inData, InCategoryCoinsTo);
    progress.extraWordsCoins = Item<int>(inData, InExtraWordsCoins);
    progress.extraWordsCoinsFrom = Item<int>(inData, InExtraWordsCoinsFrom);
    progress.extraWordsCoinsTo = Item<int>(inData, InExtraWordsCoinsTo);
    const bool lastLevelInGame = Item<bool>(inData, InLastLevelInGame);

    if (level.packInfo) {
        SetText(packTitle, level.packInfo->packTitle);
    }
    if (level.categoryInfo) {
        SetText(CompleteText, UpperCase(level.categoryInfo->displayTitle));
    }
    SetText(pointsTxt, std::to_string(progress.currentGamePoints));
    const int nextLevel = Item<int>(inData, InNextLevel);
    SetText(nextLevelBtnTxt, lastLevelInGame ? "HOME" : "PLAY LEVEL " + std::to_string(nextLevel));
    // FlyCoins hides these two, so a popup shown again has to bring them back.
    SetShown(chapterRewardCoinIcon, true);
    SetShown(extraWordsRewardCoinFlag, true);

    // The height is set for both cases, so that a replay's shorter panel does not stay for the
    // next level. A panelHeight of 0 leaves the size alone.
    if (engine::RectTransform* frame = panel.Get(); frame && panelHeight > 0) {
        frame->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                         replay ? panelHeight - replayHeightCut : panelHeight);
    }
    // A count-up left from an earlier showing would write over the points and the bar set here.
    StopProgress();
    if (replay) {
        SetShown(ChapterScheduleText, false);
        SetShown(extraWordsText, false);
        SetShown(chapterScheduleSlider, false);
    } else {
        const int n = level.levelData ? level.levelData->CategoryLevelNumber : 0;
        const int total = level.categoryInfo ? int(level.categoryInfo->LevelDatas.size()) : 0;
        SetShown(ChapterScheduleText, true);
        SetText(ChapterScheduleText, "LEVEL " + std::to_string(n) + " / " + std::to_string(total));
        SetShown(extraWordsText, progress.extraWordsCoins > 0);
        if (progress.extraWordsCoins > 0) {
            SetText(extraWordsText, "+ " + std::to_string(progress.extraWordsCoins) + " Extra Words");
        }
        // Level 3 of 10 moves the bar from 0.276 to 0.3665.
        progress.barFrom = ChapterBarPosition(n - 1, total);
        progress.barTo = ChapterBarPosition(n, total);
        SetShown(chapterScheduleSlider, true);
        if (chapterScheduleSlider) {
            chapterScheduleSlider->SetValueWithoutNotify(progress.barFrom);
        }
        // The routine takes its Progress by value: its frame keeps a copy after this function's
        // local is gone.
        animationEnumerator = StartRoutine(ProgressRoutine(progress));
    }
    decorationSequence = StartRoutine(DecorationSequence());
}

double LevelFinishPop::NowMs() const {
    return GetTime().UnscaledElapsed() * 1000.0;
}

// For a phase begun at 1000 ms and read at 1125 ms, 375 ms remain and the fraction is 0.25. The
// clamp turns a late frame into exactly 1, which the loops need to end on their final value.
float LevelFinishPop::PhaseFraction(double startMs) const {
    const double remaining = startMs + PhaseMs - NowMs();
    return std::clamp(float(1.0 - remaining / PhaseMs), 0.0f, 1.0f);
}

engine::Routine LevelFinishPop::ProgressRoutine(Progress progress) {
    co_await engine::Wait{animDuration + 0.25f};

    // Points count up from one more than before to the new total.
    const double pointsStart = NowMs();
    for (;;) {
        const float p = PhaseFraction(pointsStart);
        SetText(pointsTxt,
                std::to_string(PointsAt(progress.currentGamePoints, progress.awardedGamePoints, p)));
        // Tested after the text is set, so the new total is shown before the loop ends.
        if (p >= 1) {
            break;
        }
        co_await engine::NextFrame{};
    }

    // Read only now, so that the bar starts from its beginning once the points are done.
    const double barStart = NowMs();
    for (;;) {
        const float p = PhaseFraction(barStart);
        if (chapterScheduleSlider) {
            chapterScheduleSlider->SetValueWithoutNotify(progress.barFrom +
                                                         (progress.barTo - progress.barFrom) * p);
        }
        if (p >= 1) {
            break;
        }
        co_await engine::NextFrame{};
    }

    FlyCoins(progress.categoryCoinsFrom, progress.categoryCoinsTo, progress.categoryCoins,
             chapterRewardCoinIcon.Get());
    co_await engine::Wait{0.5f};
    FlyCoins(progress.extraWordsCoinsFrom, progress.extraWordsCoinsTo, progress.extraWordsCoins,
             extraWordsRewardCoinFlag.Get());
    animationEnumerator = {};
}

// Without coins or an icon nothing is released and the icon stays as it is. Otherwise the list
// repeats the one icon `count` times, so that all the coins leave from the same place.
void LevelFinishPop::FlyCoins(int from, int to, int count, engine::RectTransform* icon) {
    if (count <= 0 || !icon) {
        return;
    }
    if (CoinManager* coins = CoinManager::Instance()) {
        // The opener credited these coins and had the counter hold them back for this flight.
        coins->ReleaseHeldCoins(to - from);
        coins->DoAnimateCoin(from, to, std::vector<engine::RectTransform*>(size_t(count), icon));
    }
    // The coins have left it.
    icon->GetGameObject().SetActive(false);
}

engine::Routine LevelFinishPop::DecorationSequence() {
    FlashBurst();
    if (outlineAnimator) {
        outlineAnimator->SetTrigger("PlayOutlineAnimation");
    }
    co_await engine::Wait{0.5f};
    if (flowingLightAnimator) {
        flowingLightAnimator->SetTrigger("PlayFlowingLightAnimation");
    }
}

void LevelFinishPop::FlashBurst() {
    engine::Image* burst = baozhaGanAnimator ? baozhaGanAnimator->GetComponent<engine::Image>() : nullptr;
    if (!burst) {
        return;
    }
    // The second fade starts 0.45 s later, when the image may be gone, so the callback holds a
    // handle and checks it instead of keeping the raw pointer.
    engine::Handle<engine::Image> image(burst);
    engine::Tweens::Fade(*burst, 0.85f, 0.45f).SetEase(engine::Ease::InQuad).OnComplete([image] {
        if (engine::Image* fading = image.Get()) {
            engine::Tweens::Fade(*fading, 0, 0.65f).SetEase(engine::Ease::OutQuad);
        }
    });
}

void LevelFinishPop::StopProgress() {
    if (animationEnumerator) {
        StopRoutine(animationEnumerator);
    }
    animationEnumerator = {};
}

void LevelFinishPop::OnPlayNextBtnClicked() {
    for (const engine::Handle<engine::Animator>& animator : {outlineAnimator, flowingLightAnimator}) {
        if (animator) {
            animator->Rebind();
        }
    }
    // A light not yet started would otherwise start after the reset.
    if (decorationSequence) {
        StopRoutine(decorationSequence);
    }
    Close(PlayNextAction);
}

void LevelFinishPop::OnBackClicked() {
    Close(BackAction);
}

void LevelFinishPop::SettleCounter() {
    // Stopping comes first: a routine left running could start another flight after the counter
    // has been set.
    StopProgress();
    // Flights already under way still step the counter as they land; those not started never will.
    const GamePlayController* controller = GamePlayController::Instance();
    CoinManager* coins = CoinManager::Instance();
    if (controller && coins) {
        coins->ReleaseAllHeldCoins();
        coins->SetCoinsAmount(controller->Coins);
    }
}

void LevelFinishPop::Close(const char* action) {
    SettleCounter();
    HideWithAction(action);
}

void LevelFinishPop::OnHiding() {
    SettleCounter();
    Popup::OnHiding();
}

}  // namespace Ferlo
