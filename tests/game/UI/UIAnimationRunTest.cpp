/*
 * Follows a single animation through its life: Play, an optional start delay, the eased run, the
 * finish report and the removal. Frames last a quarter second, so a run of one second takes four
 * and x moves by a quarter of the distance each time. Animations made by a shortcut such as
 * PositionX remove themselves at the end, while those added as components stay and can be played
 * again.
 */
#include <gtest/gtest.h>

#include "engine/fx/AnimationCurve.h"
#include "tests/game/UI/UIAnimationFixture.h"

using Ferlo::UIAnimation;
using Type = UIAnimation::Type;
using Style = UIAnimation::Style;

namespace {

class UIAnimationRun : public UIAnimationFixture {};

TEST_F(UIAnimationRun, ShortcutRunsToTheEndValueReportsOnceAndRemovesItself) {
    int finished = 0;
    engine::GameObject* reported = nullptr;
    UIAnimation& a = UIAnimation::PositionX(target.Transform(), 0, 100, 1);
    // Set before Play, so that no finish can be missed. The callback receives the animated object,
    // not the animation.
    a.OnAnimationFinished = [&](engine::GameObject& o) {
        ++finished;
        reported = &o;
    };
    a.Play(false);
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_EQ(TraceX(4), (std::vector<float>{25, 50, 75, 100}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(reported, &target);
    // The animation is gone here, so `a` must not be used below; only the object and the counter
    // are read.
    EXPECT_EQ(UIAnimation::GetAnimation(target, Type::PositionX), nullptr) << "shortcuts remove themselves";
    // Two further frames prove that nothing reports again or moves x after the end.
    Step(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(X(), 100);
}

struct EaseCase {
    const char* name;
    Style style;
    float half;  // value at half time, from 0 to 1
};

class UIAnimationEasing : public UIAnimationFixture, public testing::WithParamInterface<EaseCase> {};

TEST_P(UIAnimationEasing, ValueAtHalfTimeAndExactEnd) {
    UIAnimation& a = UIAnimation::PositionX(target.Transform(), 0, 1, 1);
    a.style = GetParam().style;
    // Set in every case, but only the Custom style is expected to follow it. Its middle key of 1.5
    // shows that numeric values may pass the end and come back.
    a.animationCurve = engine::AnimationCurve{{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}};
    a.Play(false);
    Step(2);
    EXPECT_FLOAT_EQ(X(), GetParam().half);
    Step(2);
    EXPECT_FLOAT_EQ(X(), 1);
}

// The last argument names each case in the test output; GoogleTest accepts only unique names made
// of letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Styles, UIAnimationEasing,
                         testing::Values(EaseCase{"Linear", Style::Linear, 0.5f},
                                         EaseCase{"EaseIn", Style::EaseIn, 0.125f},
                                         EaseCase{"EaseOut", Style::EaseOut, 0.875f},
                                         EaseCase{"CustomOvershoots", Style::Custom, 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no duration there is no share of time to compute, so the first frame must land on 40 and
// report exactly once.
TEST_F(UIAnimationRun, ZeroDurationEndsInItsFirstFrameAtTheEndValue) {
    int finished = 0;
    UIAnimation& a = UIAnimation::PositionX(target.Transform(), 10, 40, 0);
    a.OnAnimationFinished = [&](engine::GameObject&) { ++finished; };
    a.Play(false);
    Step();
    EXPECT_EQ(X(), 40);
    EXPECT_EQ(finished, 1);
}

TEST_F(UIAnimationRun, StartDelayWaitsAndFirstFrameShowsTheStartValueMeanwhile) {
    UIAnimation& a = UIAnimation::PositionX(target.Transform(), -50, 50, 1);
    a.startDelay = 0.5f;
    a.startOnFirstFrame = true;
    a.Play(false);
    EXPECT_EQ(X(), -50) << "shown as soon as Play is called";
    // Waiting does not count as playing, so IsPlaying cannot tell a delayed start from an idle
    // animation.
    EXPECT_FALSE(a.IsPlaying());
    std::vector<float> trace = TraceX(7);
    // Two frames of delay, then the run advances in the very frame it starts: -50 + 100 * 0.25 =
    // -25. The last 50 is the value left behind after the end.
    EXPECT_EQ(trace, (std::vector<float>{-50, -50, -25, 0, 25, 50, 50}));
}

TEST_F(UIAnimationRun, WithoutFirstFrameTheDelayLeavesTheProperty) {
    target.Transform().SetAnchoredPosition({7, 0});
    UIAnimation& a = UIAnimation::PositionX(target.Transform(), -50, 50, 1);
    a.startDelay = 0.5f;
    a.Play(false);
    // The property keeps its 7 through the delay and then jumps to -25. The start value itself is
    // never seen, since the first running frame is already a quarter of the way on.
    EXPECT_EQ(TraceX(3), (std::vector<float>{7, 7, -25}));
}

TEST_F(UIAnimationRun, ToOnlyShortcutStartsFromTheValueAtPlay) {
    target.Transform().SetAnchoredPosition({20, 0});
    UIAnimation& a = UIAnimation::PositionX(target.Transform(), 60, 1);
    // Moved between creation and Play to tell the two moments apart: from 40 to 60 gives 45 and
    // 50, whereas a start taken at creation would give 30 and 40.
    target.Transform().SetAnchoredPosition({40, 0});
    a.Play(false);
    EXPECT_EQ(TraceX(2), (std::vector<float>{45, 50}));
}

TEST_F(UIAnimationRun, StopHoldsTheValueAndPlayRestartsFromTheStart) {
    UIAnimation& a = UIAnimation::PositionX(target.Transform(), 0, 100, 1);
    a.destroyOnFinish = false;
    a.Play(false);
    Step(2);
    a.Stop();
    Step(2);
    EXPECT_EQ(X(), 50);
    // Play starts over instead of resuming: one frame gives 25, where going on from the held 50
    // would give 75.
    a.Play(false);
    EXPECT_EQ(TraceX(1), (std::vector<float>{25}));
}

TEST_F(UIAnimationRun, StopDuringTheDelayDoesNotCancelTheDelayedStart) {
    UIAnimation& a = UIAnimation::PositionX(target.Transform(), 0, 100, 1);
    a.startDelay = 0.5f;
    a.Play(false);
    // Stop acts on a running animation only. The pending start survives it, and the trace is the
    // same as without the call.
    a.Stop();
    EXPECT_EQ(TraceX(3), (std::vector<float>{0, 0, 25}));
}

TEST_F(UIAnimationRun, PlayOnStartRunsBeforeTheFirstFrame) {
    UIAnimation* a = nullptr;
    {
        // The batch holds back the component's start until the block closes, so the fields are
        // filled in before `playOnStart` is read. Without it the component could start with its
        // defaults.
        engine::Scene::LoadBatch batch(h.GetScene());
        a = &target.AddComponent<UIAnimation>();
        a->fromValue = 0;
        a->toValue = 8;
        a->duration = 1;
        a->playOnStart = true;
    }
    // 8 / 4 = 2, so the animation was already running when the first frame began.
    EXPECT_EQ(TraceX(1), (std::vector<float>{2}));
    EXPECT_TRUE(a->IsPlaying());
}

TEST_F(UIAnimationRun, PlacedAnimationStaysAndCanPlayAgain) {
    auto& a = target.AddComponent<UIAnimation>();
    a.toValue = 4;
    a.duration = 0.5f;
    a.Play(false);
    // The run ends after two frames; the third would show a removal that comes late.
    Step(3);
    EXPECT_EQ(UIAnimation::GetAnimation(target, Type::PositionX), &a);
    a.Play(false);
    EXPECT_EQ(TraceX(1), (std::vector<float>{2}));
}

}  // namespace
