/*
 * Pins down in which frame a tween starts, moves and ends, and what delays, loops, pauses,
 * restarts and time scale do to that. Tests set up a tween, advance the scene by a counted number
 * of frames and compare the position with a share worked out by hand. Frames of 1/8 s add up
 * exactly in binary; the 1/60 s and 0.1 s frames are used where rounding and leftover time have to
 * be handled too. A driver component stands in for game code that acts during a frame.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace engine;
using tweentest::Driver;
using tweentest::Step;
using tweentest::TweenTest;

TEST_F(TweenTest, StartsInTheNextFrameAndEndsExactlyOnTheFrameItsTimeIsUp) {
    RectTransform& rect = Make("o").Transform();
    auto& driver = Make("driver").AddComponent<Driver>();
    TweenHandle tween;
    std::vector<float> atComplete;
    int frame = 0;
    // Makes the tween from inside the first frame's update, as the counter allows it once only.
    // That frame must not advance it.
    driver.onUpdate = [&] {
        if (++frame == 1) {
            tween = Tweens::AnchorMove(rect, {700, 0}, 0.7f).SetEase(Ease::Linear).OnComplete([&] {
                atComplete.push_back(X(rect));
            });
        }
    };
    constexpr float dt = 1.0f / 60;
    scene.Frame(dt);
    EXPECT_EQ(X(rect), 0) << "the frame that made the tween still shows the old value";
    scene.Frame(dt);
    // 700 units in 0.7 s is 1000 units per second, so one frame moves it about 16.67.
    EXPECT_NEAR(X(rect), 1000 * dt, 1e-3f) << "moved by exactly one frame's delta";
    Frames(40, dt);  // 41 frames of movement
    EXPECT_LT(X(rect), 700);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(atComplete.empty());
    // Neither 1/60 nor 0.7 is exact in binary, yet the sum of 42 frames must count as the full
    // duration and not slip to a 43rd.
    scene.Frame(dt);  // the 42nd: 42/60 s >= 0.7 s
    EXPECT_EQ(X(rect), 700) << "the exact end value";
    EXPECT_EQ(atComplete, std::vector<float>{700}) << "OnComplete after the end value is written";
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, DelayWaitsAndStartValueIsReadWhenTheRunBegins) {
    RectTransform& rect = Make("o").Transform();
    bool started = false;
    auto tween = Tweens::AnchorMove(rect, {100, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] {
        started = true;
    });
    Frames(2);
    // Two of the four delay frames have passed. A start value read when the tween was made would
    // be 0, and x would jump back as the run begins.
    rect.SetAnchoredPosition({60, 0});  // moved during the delay: the run starts from here
    Frames(1);
    EXPECT_FALSE(started);
    EXPECT_EQ(X(rect), 60);
    Frames(1);  // t = 0.5: the run begins
    EXPECT_TRUE(started);
    EXPECT_EQ(X(rect), 60);
    Frames(2);
    // Half way from 60 to 100.
    EXPECT_FLOAT_EQ(X(rect), 80);
    // Elapsed counts the run alone, without the 0.5 s of delay.
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
    Frames(2);
    EXPECT_EQ(X(rect), 100);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsCarryExcessTimeIntoTheNextRun) {
    struct LoopCase {
        LoopType type;
        const char* name;
        std::vector<float> values;  // after each 0.1 s frame; 0.25 s runs from 0 to 100, two runs
    };
    const LoopCase cases[] = {
        {LoopType::Restart, "Restart", {40, 80, 20, 60, 100}},
        {LoopType::Yoyo, "Yoyo", {40, 80, 80, 40, 0}},
        {LoopType::Incremental, "Incremental", {40, 80, 120, 160, 200}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene local;
        RectTransform& rect = local.CreateObject("o").Transform();
        auto tween = Tweens::AnchorMove(rect, {100, 0}, 0.25f).SetEase(Ease::Linear).SetLoops(2, c.type);
        for (size_t i = 0; i < c.values.size(); ++i) {
            local.Frame(0.1f);
            EXPECT_NEAR(rect.AnchoredPosition().x, c.values[i], 1e-3f) << "frame " << i + 1;
        }
        // Within the run a tolerance is fine, but the last value has to be the exact end.
        EXPECT_EQ(rect.AnchoredPosition().x, c.values.back()) << "the last run ends exactly";
        EXPECT_FALSE(tween.IsActive());
    }
}

// The way back replays the curve in reverse time instead of easing afresh. At 0.125 s into it the
// value is that of 0.75 on the way out, 0.75 squared or 56.25; a fresh InQuad from 100 to 0 would
// give 93.75.
TEST_F(TweenTest, YoyoMirrorsTheEase) {
    RectTransform& rect = Make("o").Transform();
    Tweens::AnchorMove(rect, {100, 0}, 0.5f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Frames(1);
    EXPECT_FLOAT_EQ(X(rect), 6.25f);  // (1/4)^2 of the way out
    Frames(4);
    EXPECT_FLOAT_EQ(X(rect), 56.25f) << "on the way back, a quarter in, the value of three quarters out";
}

TEST_F(TweenTest, EndlessLoopsKeepRunningUntilCompleted) {
    RectTransform& rect = Make("o").Transform();
    bool completed = false;
    auto tween = Tweens::AnchorMove(rect, {100, 0}, 0.5f)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Yoyo)
                     .OnComplete([&] { completed = true; });
    Frames(400);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(X(rect), 0) << "400 frames of 1/8 s = 100 runs, an even number: back at the start";
    Frames(5);  // in a backward run, a quarter in
    EXPECT_FLOAT_EQ(X(rect), 75);
    // A loop without end has no last run to jump to, so the run in progress is finished. It is a
    // backward one, hence 0 and not 100.
    tween.Complete();
    EXPECT_EQ(X(rect), 0) << "completing ends the current (backward) run";
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    RectTransform& scaled = Make("scaled").Transform();
    RectTransform& unscaled = Make("unscaled").Transform();
    Tweens::AnchorMove(scaled, {100, 0}, 0.5f).SetEase(Ease::Linear);
    // SetUpdate(true) makes this tween follow real frame time, whatever the scene's time scale is.
    Tweens::AnchorMove(unscaled, {100, 0}, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    scene.GetTime().SetTimeScale(0);
    Frames(2);
    EXPECT_EQ(X(scaled), 0);
    EXPECT_FLOAT_EQ(X(unscaled), 50);
    scene.GetTime().SetTimeScale(2);
    // At scale 2 the frame counts as 0.25 s for the scaled tween, half its run, while the other
    // moves on by its usual quarter.
    Frames(1);
    EXPECT_FLOAT_EQ(X(scaled), 50);
    EXPECT_FLOAT_EQ(X(unscaled), 75);
}

TEST_F(TweenTest, PausePlayAndRestart) {
    RectTransform& rect = Make("o").Transform();
    int starts = 0;
    auto tween = Tweens::AnchorMove(rect, {100, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f).OnStart([&] {
        ++starts;
    });
    Frames(3);
    // Three frames are 0.375 s; less the 0.25 s delay, that leaves a quarter of the run.
    EXPECT_FLOAT_EQ(X(rect), 25);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    Frames(3);
    EXPECT_FLOAT_EQ(X(rect), 25);
    // Goes on from 25, as the paused frames count for nothing.
    tween.Play();
    Frames(1);
    EXPECT_FLOAT_EQ(X(rect), 50);

    tween.Restart();  // delay included
    EXPECT_EQ(X(rect), 0) << "the start value shows again at once";
    Frames(2);
    EXPECT_EQ(X(rect), 0) << "waiting out the delay again";
    Frames(1);
    EXPECT_FLOAT_EQ(X(rect), 25);

    tween.Restart(false);
    Frames(1);
    EXPECT_FLOAT_EQ(X(rect), 25) << "without the delay the run goes on at once";
    // Three runs have begun by now, the first and two restarts.
    EXPECT_EQ(starts, 1) << "OnStart fires once in a tween's life";
}

TEST_F(TweenTest, RestartInsideAFrameWaitsForTheNextOne) {
    RectTransform& rect = Make("o").Transform();
    auto tween = Tweens::AnchorMove(rect, {100, 0}, 0.5f).SetEase(Ease::Linear);
    Frames(2);
    auto& driver = Make("driver").AddComponent<Driver>();
    driver.onUpdate = [&] {
        tween.Restart();
        driver.onUpdate = nullptr;
    };
    // The restart comes from the driver's update within this frame. The tween shows its start
    // value at the end of it and does not use the frame's time, which would have put it at 25.
    Frames(1);
    EXPECT_EQ(X(rect), 0);
    Frames(1);
    EXPECT_FLOAT_EQ(X(rect), 25);
}

TEST_F(TweenTest, FromStartsFromTheGivenValueAtOnce) {
    RectTransform& a = Make("a").Transform();
    Tweens::AnchorMove(a, {100, 0}, 0.5f).SetEase(Ease::Linear).From(Vector2{60, 0});
    EXPECT_EQ(X(a), 60) << "shown before the first frame";
    // Half way from the given 60 to 100.
    Frames(2);
    EXPECT_FLOAT_EQ(X(a), 80);

    RectTransform& b = Make("b").Transform();
    b.SetAnchoredPosition({20, 0});
    // Without an argument the two ends swap: the target 100 becomes the start and is shown at
    // once, and the current 20 becomes the end.
    Tweens::AnchorMove(b, {100, 0}, 0.5f).SetEase(Ease::Linear).From();
    EXPECT_EQ(X(b), 100) << "From(): the given value is the start";
    Frames(4);
    EXPECT_EQ(X(b), 20) << "and the value it had is the end";

    LogCapture log;
    RectTransform& c = Make("c").Transform();
    // A single number does not fit a tween on a two-part position, so the call warns and leaves
    // the object where it is.
    Tweens::AnchorMove(c, {100, 0}, 0.5f).From(0.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "another kind"));
    EXPECT_EQ(X(c), 0);
}

TEST_F(TweenTest, ZeroDurationWritesTheEndValueInTheNextFrame) {
    auto& group = Make("o").AddComponent<CanvasGroup>();
    bool done = false;
    Tweens::Fade(group, 0, 0).OnComplete([&] { done = true; });
    // Even with no duration the value is not written on creation; it waits for the next frame like
    // other tweens, and completes there.
    EXPECT_EQ(group.Alpha(), 1);
    Frames(1);
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_TRUE(done);
    EXPECT_EQ(Active(), 0u);
}

TEST_F(TweenTest, AnimationCurveAsEase) {
    RectTransform& rect = Make("o").Transform();
    // A curve that overshoots to 1.5 half way and settles at 1.
    AnimationCurve curve({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}});
    Tweens::AnchorMove(rect, {100, 0}, 1).SetEase(curve);
    Frames(4);
    // Time 0.5 of a 1 s run gives the curve value 1.5, so x goes past its target to 150 before it
    // settles.
    EXPECT_FLOAT_EQ(X(rect), 150) << "curve values are not clamped";
    Frames(4);
    EXPECT_FLOAT_EQ(X(rect), 100);
}
