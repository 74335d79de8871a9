#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/fx/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Popup/Popup.h"

namespace Ferlo {

// The level-complete popup ("level_complete"): names the pack and chapter, counts the points up, fills the
// chapter bar by one level, flies the chapter and extra-word coins into the counter and plays its
// decorations. Its buttons close it with "play_next" or "back".
class LevelFinishPop : public Popup {
  public:
    static constexpr const char* PlayNextAction = "play_next";
    static constexpr const char* BackAction = "back";

    // What the opener hands over (indices of the input array).
    enum Input {
        InLevel = 0,                // CurrentLevel
        InReplay = 1,               // bool
        InCurrentGamePoints = 2,    // int
        InAwardedGamePoints = 3,    // int
        InCategoryCoins = 4,        // int: coins to fly from the bar's end
        InCategoryCoinsFrom = 5,    // int
        InCategoryCoinsTo = 6,      // int
        InExtraWordsCoins = 7,      // int: coins to fly from the extra-word line
        InExtraWordsCoinsFrom = 8,  // int
        InExtraWordsCoinsTo = 9,    // int
        InLastLevelInGame = 10,     // bool: nothing to play next
        InNextLevel = 11,           // int: the level "play_next" plays, the player's current one
        InputCount = 12
    };

    // Configured.
    engine::Handle<engine::Text> packTitle;
    engine::Handle<engine::Text> CompleteText;
    engine::Handle<engine::Text> ChapterScheduleText;
    engine::Handle<engine::Text> extraWordsText;
    engine::Handle<engine::RectTransform> extraWordsRewardCoinFlag;
    engine::Handle<engine::Text> nextLevelBtnTxt;
    engine::Handle<engine::Text> pointsTxt;
    engine::Handle<engine::Slider> chapterScheduleSlider;
    engine::Handle<engine::RectTransform> chapterRewardCoinIcon;
    engine::Handle<engine::Animator> outlineAnimator;
    engine::Handle<engine::Animator> flowingLightAnimator;
    // The burst; its object also carries the image that flashes.
    engine::Handle<engine::Animator> baozhaGanAnimator;
    // The panel, and how much shorter it is for a replay, which shows no chapter progress or extra words:
    // the buttons close up under the points instead of leaving a gap.
    engine::Handle<engine::RectTransform> panel;
    float panelHeight = 0;
    float replayHeightCut = 0;

    // State.
    engine::RoutineHandle animationEnumerator;
    engine::RoutineHandle decorationSequence;

    void OnShowing(const std::vector<std::any>& inData) override;
    // However the popup closes, the coins it has not flown yet show in the counter at once.
    void OnHiding() override;
    void OnPlayNextBtnClicked();
    void OnBackClicked();

    // The bar's position with `finished` of `total` levels of the chapter done: never below 0.095.
    static float ChapterBarPosition(int finished, int total);
    // The points shown at fraction p (0..1) of the count-up.
    static int PointsAt(int currentGamePoints, int awardedGamePoints, float p);

  private:
    struct Progress {
        int currentGamePoints = 0;
        int awardedGamePoints = 0;
        float barFrom = 0;
        float barTo = 0;
        int categoryCoins = 0;
        int categoryCoinsFrom = 0;
        int categoryCoinsTo = 0;
        int extraWordsCoins = 0;
        int extraWordsCoinsFrom = 0;
        int extraWordsCoinsTo = 0;
    };

    engine::Routine ProgressRoutine(Progress progress);
    engine::Routine DecorationSequence();
    // Fraction of a 500 ms phase that began at `startMs` on the real-time clock.
    float PhaseFraction(double startMs) const;
    double NowMs() const;
    void StopProgress();
    void SettleCounter();
    void Close(const char* action);
    void FlyCoins(int from, int to, int count, engine::RectTransform* icon);
    void FlashBurst();
};

}  // namespace Ferlo
