/*
 * Pins down how the two animation classes, Ferlo's for the game and Bramwick's for themes, behave
 * when they loop. Both get the same set-up from Looping, and the traces of x show where they part:
 * the game's loop goes on at once, the theme's waits its start delay again before each run. With
 * quarter-second frames, the delay and the run take two frames each.
 */
#include <gtest/gtest.h>

#include "game/Theme/UIAnimation.h"
#include "tests/game/UI/UIAnimationFixture.h"

namespace {

using LoopType = Ferlo::UIAnimation::LoopType;

class UIAnimationLoop : public UIAnimationFixture {
  protected:
    // A placed animation from 0 to 100 over 0.5 s that waits 0.5 s before its first run.
    template <class A>
    A& Looping(LoopType loop) {
        // The type and style are left at their defaults, and the traces show these move x
        // linearly. A template is needed because the two animation classes are separate types.
        auto& a = target.AddComponent<A>();
        a.loopType = loop;
        a.fromValue = 0;
        a.toValue = 100;
        a.duration = 0.5f;
        a.startDelay = 0.5f;
        return a;
    }
};

TEST_F(UIAnimationLoop, GameRepeatRestartsAtOnceWithoutTheDelay) {
    Looping<Ferlo::UIAnimation>(LoopType::Repeat).Play(false);
    // two frames of delay, then 50, 100, and at once 50, 100 again
    EXPECT_EQ(TraceX(8), (std::vector<float>{0, 0, 50, 100, 50, 100, 50, 100}));
}

TEST_F(UIAnimationLoop, ThemeRepeatWaitsTheDelayBeforeEveryRun) {
    // After reaching 100 in frame 4 the object rests there for two frames, then starts from 0
    // again, so frame 7 already shows 50.
    Looping<Bramwick::UIAnimation>(LoopType::Repeat).Play();
    EXPECT_EQ(TraceX(10), (std::vector<float>{0, 0, 50, 100, 100, 100, 50, 100, 100, 100}));
}

TEST_F(UIAnimationLoop, GameReverseAlternatesBetweenTheEnds) {
    // The delay is waited once, before the first run; the turns at 100 and at 0 take no extra
    // frame.
    Looping<Ferlo::UIAnimation>(LoopType::Reverse).Play(false);
    EXPECT_EQ(TraceX(8), (std::vector<float>{0, 0, 50, 100, 50, 0, 50, 100}));
}

TEST_F(UIAnimationLoop, ThemeReverseWaitsTheDelayAtEachTurn) {
    Looping<Bramwick::UIAnimation>(LoopType::Reverse).Play();
    // The object waits at whichever end it has reached: two frames at 100 before going back, then
    // at 0.
    EXPECT_EQ(TraceX(10), (std::vector<float>{0, 0, 50, 100, 100, 100, 50, 0, 0, 0}));
}

TEST_F(UIAnimationLoop, ReverseFromTheCurrentValueThenBetweenTheEndPoints) {
    target.Transform().SetAnchoredPosition({60, 0});
    auto& a = Looping<Ferlo::UIAnimation>(LoopType::Reverse);
    a.startDelay = 0;
    a.toValue = 20;
    // The start is read once, at 60, and then serves as the far end: 60 to 20 passes 40, and the
    // way back ends at 60, not at `fromValue`.
    a.useCurrentFrom = true;
    a.Play(false);
    EXPECT_EQ(TraceX(6), (std::vector<float>{40, 20, 40, 60, 40, 20}));
}

TEST_F(UIAnimationLoop, RepeatFromTheCurrentValueStandsStillAfterTheFirstRun) {
    target.Transform().SetAnchoredPosition({60, 0});
    auto& a = Looping<Ferlo::UIAnimation>(LoopType::Repeat);
    a.startDelay = 0;
    a.toValue = 20;
    // Repeat reads the start again for each run. The second run finds x at 20, its own end value,
    // so it goes from 20 to 20.
    a.useCurrentFrom = true;
    a.Play(false);
    EXPECT_EQ(TraceX(6), (std::vector<float>{40, 20, 20, 20, 20, 20}));
}

TEST_F(UIAnimationLoop, LoopsNeverReportFinished) {
    int finished = 0;
    auto& a = Looping<Ferlo::UIAnimation>(LoopType::Repeat);
    a.destroyOnFinish = true;
    a.OnAnimationFinished = [&](engine::GameObject&) { ++finished; };
    a.Play(false);
    // Twelve frames are two of delay and five complete runs. None counts as a finish, so
    // `destroyOnFinish` never takes effect and `a` is still there to ask.
    Step(12);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(a.IsPlaying());
}

TEST_F(UIAnimationLoop, GameAndThemeAnimationsAreFoundSeparately) {
    auto& game = Ferlo::UIAnimation::GetUIAnimation(target, Ferlo::UIAnimation::Type::Alpha);
    auto& theme = Bramwick::UIAnimation::GetUIAnimation(target, Bramwick::UIAnimation::Type::Alpha);
    // The two classes are unrelated types, so their addresses are compared through the base they
    // share. Each lookup must see only its own class, or a theme animation could take over one
    // that belongs to the game.
    EXPECT_NE(static_cast<Ferlo::UIAnimationCore*>(&game), static_cast<Ferlo::UIAnimationCore*>(&theme));
    EXPECT_EQ(&Bramwick::UIAnimation::GetUIAnimation(target, Bramwick::UIAnimation::Type::Alpha), &theme);
}

}  // namespace
