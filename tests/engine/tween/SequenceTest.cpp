/*
 * Builds sequences out of tweens, intervals, callbacks and other sequences, then steps the scene
 * and checks positions and the order of calls. A sequence is put together before its first frame
 * and refuses changes after that; from then on it drives its nested tweens, which no longer run or
 * obey calls on their own. Most moves are linear and frames are mostly 1/8 s, so an expected
 * position is a simple share of the distance. The later tests cover control from inside callbacks,
 * nesting, refused input and the loss of a target.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/ui/Graphic.h"

using namespace engine;
using tweentest::TweenTest;

namespace {

// Moves along x only: y is read when the tween is made and kept as its target. Linear easing keeps
// the expected numbers easy to work out.
TweenHandle MoveX(RectTransform& rect, float x, float duration) {
    return Tweens::AnchorMove(rect, {x, rect.AnchoredPosition().y}, duration).SetEase(Ease::Linear);
}

}  // namespace

TEST_F(TweenTest, SequencePlaysAppendedTweensOneAfterAnother) {
    RectTransform& rect = Make("o").Transform();
    std::vector<std::string> calls;
    Sequence seq = Tweens::NewSequence(scene);
    seq.Append(MoveX(rect, 100, 0.5f)).Append(MoveX(rect, 300, 0.5f));
    seq.OnComplete([&] { calls.push_back("done at " + std::to_string(int(X(rect)))); });
    Frames(4);
    EXPECT_EQ(X(rect), 100) << "the first tween ended exactly";
    Frames(2);
    // The second tween must read its start value when its turn comes, not when it is appended.
    // Half way from 100 to 300 is 200; with a start of 0 read too early it would be 150.
    EXPECT_FLOAT_EQ(X(rect), 200) << "the second started from where the first ended";
    Frames(2);
    EXPECT_EQ(X(rect), 300);
    EXPECT_EQ(calls, std::vector<std::string>{"done at 300"});
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, ALongFrameDrivesEverythingItPassesInOrder) {
    RectTransform& rect = Make("o").Transform();
    std::vector<std::string> calls;
    Sequence seq = Tweens::NewSequence(scene);
    seq.Append(
        MoveX(rect, 100, 0.2f).OnComplete([&] { calls.push_back("first " + std::to_string(X(rect))); }));
    seq.AppendCallback([&] { calls.push_back("callback"); });
    seq.Append(MoveX(rect, 300, 0.2f).OnStart([&] { calls.push_back("second " + std::to_string(X(rect))); }));
    scene.Frame(0.3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 100.000000", "callback", "second 100.000000"}));
    // The 0.1 s left over is half of the second tween: 100 + 200 / 2 = 200. The tolerance covers
    // 0.3 and 0.2 not being exact in binary.
    EXPECT_NEAR(X(rect), 200, 1e-3f);
}

TEST_F(TweenTest, JoinInsertAndIntervals) {
    RectTransform& a = Make("a").Transform();
    RectTransform& b = Make("b").Transform();
    RectTransform& c = Make("c").Transform();
    std::vector<float> callbackTimes;
    Sequence seq = Tweens::NewSequence(scene);
    // Join places a tween at the start of the one appended before it, and Insert at a given time.
    // The callback lands at the end, 0.75, and the interval put in front then shifts all of it,
    // including what was inserted by time.
    seq.Append(MoveX(a, 100, 0.5f))
        .Join(MoveX(b, 100, 0.25f))          // with a, from 0
        .AppendInterval(0.25f)               // 0.5 .. 0.75 waits
        .Insert(0.25f, MoveX(c, 100, 0.5f))  // 0.25 .. 0.75
        .AppendCallback([&] { callbackTimes.push_back(float(scene.GetTime().Elapsed())); })
        .PrependInterval(0.25f);  // everything 0.25 later
    Frames(2);
    EXPECT_EQ(X(a), 0);
    EXPECT_EQ(X(b), 0);
    Frames(2);  // 0.5: sequence time 0.25
    EXPECT_FLOAT_EQ(X(a), 50);
    EXPECT_EQ(X(b), 100);
    // c begins at sequence time 0.25, exactly now, so it still shows its start value.
    EXPECT_EQ(X(c), 0);
    Frames(2);  // sequence 0.5
    EXPECT_EQ(X(a), 100);
    EXPECT_FLOAT_EQ(X(c), 50);
    EXPECT_TRUE(callbackTimes.empty());
    Frames(2);  // sequence 0.75 + 0.25 prepended = 1.0 = the end
    EXPECT_EQ(X(c), 100);
    // Eight frames of 1/8 s make 1.0 without rounding, so the recorded time can be compared
    // exactly.
    EXPECT_EQ(callbackTimes, std::vector<float>{1.0f});
    EXPECT_FALSE(seq.IsActive());
}

// The guide finger: fade out at the end of each round, and every round starts visible again at the first
// letter, because a restarting sequence shows its tweens' start values again.
TEST_F(TweenTest, RestartingLoopsShowTheStartValuesAgain) {
    GameObject& finger = Make("finger");
    auto& image = finger.AddComponent<Graphic>();
    RectTransform& rect = finger.Transform();
    Vector3 l0 = rect.Position();
    Vector3 l1 = l0 + Vector3{100, 0, 0};
    Vector3 l2 = l0 + Vector3{100, 100, 0};
    int rounds = 0;
    Sequence seq = Tweens::NewSequence(scene);
    // One round lasts 0.5 + 0.5 + 0.125 + 0.5 + 0.125 = 1.75 s, which is 14 frames. Nothing in the
    // sequence fades the image back in, so only the rewind between rounds can restore its alpha.
    seq.Append(Tweens::Move(rect, l1, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::Move(rect, l2, 0.5f))
        .Append(Tweens::Fade(image, 0, 0.125f))
        .AppendInterval(0.5f)
        .Append(Tweens::Move(rect, l0, 0.125f))
        .AppendCallback([&] { ++rounds; });
    seq.SetLoops(-1);
    Frames(13);  // 1.625: the fade is done, the finger waits invisible at l2
    EXPECT_EQ(image.Color().a, 0);
    EXPECT_NEAR(rect.Position().y, l2.y, 1e-3f);
    Frames(1);  // 1.75: the round ends
    EXPECT_EQ(rounds, 1);
    EXPECT_EQ(image.Color().a, 1) << "rewound: visible again";
    EXPECT_NEAR(rect.Position().x, l0.x, 1e-3f);
    Frames(1);  // a quarter of the first move of round two
    // One frame is 0.125 s of a 0.5 s move, a quarter of 100 units.
    EXPECT_NEAR(rect.Position().x, l0.x + 25, 1e-3f);
    EXPECT_EQ(image.Color().a, 1);
    // With these 42 frames 57 have run, four rounds of 14 and one more, so the callback has fired
    // four times.
    Frames(14 * 3);
    EXPECT_EQ(rounds, 4);
    EXPECT_TRUE(seq.IsActive());
}

TEST_F(TweenTest, SequenceDelayIsWaitedOnceAndAgainOnRestart) {
    RectTransform& rect = Make("o").Transform();
    Sequence seq = Tweens::NewSequence(scene);
    seq.Append(MoveX(rect, 100, 0.25f));
    // The delay takes four frames and a round two. Frame five is therefore half way through the
    // first round, at 50, and frame six is its end.
    seq.SetDelay(0.5f).SetLoops(-1);
    Frames(4);
    EXPECT_EQ(X(rect), 0);
    Frames(1);
    EXPECT_FLOAT_EQ(X(rect), 50);
    Frames(1);  // the end of round one is the start of round two: no delay between rounds
    // The end of a round that repeats shows the start value, not 100, since the rewind happens in
    // the same frame.
    EXPECT_EQ(X(rect), 0);
    Frames(1);
    EXPECT_FLOAT_EQ(X(rect), 50);
    seq.Restart();
    EXPECT_EQ(X(rect), 0);
    Frames(4);
    EXPECT_EQ(X(rect), 0) << "the delay again";
    Frames(1);
    EXPECT_FLOAT_EQ(X(rect), 50);
    // Passing false skips the delay, so a single frame is enough to reach 50.
    seq.Restart(false);
    Frames(1);
    EXPECT_FLOAT_EQ(X(rect), 50);
}

// One pass lasts 0.5 s with the callback at 0.25. The way back crosses it again, so it fires
// twice, while OnComplete waits for the end of the second pass and fires once.
TEST_F(TweenTest, YoyoSequencePlaysBackwardsThroughItsCallbacks) {
    RectTransform& rect = Make("o").Transform();
    std::vector<std::string> calls;
    Sequence seq = Tweens::NewSequence(scene);
    seq.Append(MoveX(rect, 100, 0.25f)).AppendCallback([&] { calls.push_back("middle"); });
    seq.Append(MoveX(rect, 300, 0.25f));
    seq.SetLoops(2, LoopType::Yoyo).OnComplete([&] { calls.push_back("done"); });
    Frames(3);
    EXPECT_FLOAT_EQ(X(rect), 200);
    Frames(2);  // 0.125 back from the end
    // After 0.625 s the way back is 0.125 s old, which shows sequence time 0.375: half way between
    // 100 and 300.
    EXPECT_FLOAT_EQ(X(rect), 200);
    Frames(2);  // 0.375 back: inside the first tween again
    EXPECT_FLOAT_EQ(X(rect), 50);
    Frames(1);
    EXPECT_EQ(X(rect), 0) << "back at the very start";
    EXPECT_EQ(calls, (std::vector<std::string>{"middle", "middle", "done"}));
}

// The action runs while the sequence is in the middle of advancing, so the sequence must cope with
// being paused, killed, restarted or completed by its own callback. The second frame ends exactly
// on that callback, at 0.25 s, and the third shows the effect.
TEST_F(TweenTest, SequenceControlledFromItsOwnCallbacks) {
    struct ControlCase {
        const char* name;
        std::function<void(Sequence&)> act;
        // Expected x after the third frame. Pause and kill hold 100, restart is half way through
        // the first move at 50, and complete has jumped to the end at 300. Left alone, the
        // sequence would show 200.
        float xOneFrameLater;
        bool active;
    };
    const ControlCase cases[] = {
        {"pause", [](Sequence& s) { s.Pause(); }, 100, true},
        {"kill", [](Sequence& s) { s.Kill(); }, 100, false},
        {"restart", [](Sequence& s) { s.Restart(); }, 50, true},
        {"complete", [](Sequence& s) { s.Complete(); }, 300, false},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene local;
        RectTransform& rect = local.CreateObject("o").Transform();
        Sequence seq = Tweens::NewSequence(local);
        // Keeps the action to a single run, even if a restarted sequence should come past the
        // callback again.
        bool once = false;
        seq.Append(MoveX(rect, 100, 0.25f)).AppendCallback([&] {
            if (!once) {
                once = true;
                c.act(seq);
            }
        });
        seq.Append(MoveX(rect, 300, 0.25f));
        local.Frame(0.125f);
        local.Frame(0.125f);  // reaches the callback
        local.Frame(0.125f);
        EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, c.xOneFrameLater);
        EXPECT_EQ(seq.IsActive(), c.active);
    }
}

TEST_F(TweenTest, NestedTweensFollowTheirSequence) {
    RectTransform& rect = Make("o").Transform();
    LogCapture log;
    TweenHandle inner = MoveX(rect, 100, 0.5f);
    Sequence seq = Tweens::NewSequence(scene);
    seq.Append(inner);
    // Both calls are refused with a warning. A nested tween is controlled through its sequence, so
    // it stays active here and ends only when the sequence is killed below.
    inner.Kill();
    inner.Pause();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "inside a sequence"));
    EXPECT_TRUE(inner.IsActive());
    seq.Pause();
    EXPECT_FALSE(inner.IsPlaying()) << "paused with its sequence";
    seq.Play();
    Frames(2);
    EXPECT_FLOAT_EQ(X(rect), 50);
    // Appending takes the tween out of the manager's own count; otherwise it would be counted, and
    // could be advanced, twice.
    EXPECT_EQ(Active(), 1u) << "only the sequence runs at the top";
    seq.Kill();
    EXPECT_FALSE(inner.IsActive());
}

// The inner sequence goes out to 100 and back in 0.5 s and loops twice, so it takes 1 s of the
// outer one. With 0.25 s before and after it the outer lasts 1.5 s, which is 12 frames.
TEST_F(TweenTest, SequencesNest) {
    RectTransform& rect = Make("o").Transform();
    Sequence inner = Tweens::NewSequence(scene);
    inner.Append(MoveX(rect, 100, 0.25f)).Append(MoveX(rect, 0, 0.25f));
    inner.SetLoops(2);
    Sequence outer = Tweens::NewSequence(scene);
    outer.AppendInterval(0.25f).Append(inner).Append(MoveX(rect, -100, 0.25f));
    EXPECT_EQ(Active(), 1u);
    std::vector<float> xs;
    for (int i = 0; i < 12; ++i) {
        scene.Frame(0.125f);
        xs.push_back(X(rect));
    }
    // Two frames of waiting, eight for the two inner loops, and two for the last move, which
    // starts from the 0 the inner sequence left.
    EXPECT_EQ(xs, (std::vector<float>{0, 0, 50, 100, 50, 0, 50, 100, 50, 0, -50, -100}));
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(TweenTest, SequenceRefusesWhatCannotBeNested) {
    RectTransform& rect = Make("o").Transform();
    LogCapture log;
    TweenHandle running = MoveX(rect, 100, 1);
    Frames(1);
    Sequence seq = Tweens::NewSequence(scene);
    // Three refusals in one chain: a tween that is already running, one that loops without end,
    // and the sequence itself. A refused Append still returns the sequence, so the chain goes on.
    seq.Append(running).Append(MoveX(rect, 5, 1).SetLoops(-1)).Append(seq);
    EXPECT_TRUE(log.Contains("has started"));
    EXPECT_TRUE(log.Contains("endless"));
    EXPECT_TRUE(log.Contains("into itself"));
    Frames(1);
    EXPECT_FALSE(seq.IsActive()) << "nothing was placed: an empty sequence ends at once";
    // Being refused leaves the running tween as it was, under its own control.
    EXPECT_TRUE(running.IsActive());
    log.Clear();
    Sequence started = Tweens::NewSequence(scene);
    started.AppendInterval(1);
    // One frame starts the sequence, and from then on its content is fixed.
    Frames(1);
    started.Append(MoveX(rect, 1, 1));
    EXPECT_TRUE(log.Contains("cannot change once it has started"));
}

// The destroyed object belongs to the second tween, which has not begun. Losing it still ends the
// whole sequence, without OnComplete or OnKill.
TEST_F(TweenTest, SequenceDiesSilentlyWithANestedTarget) {
    GameObject& a = Make("a");
    GameObject& b = Make("b");
    bool called = false;
    Sequence seq = Tweens::NewSequence(scene);
    seq.Append(MoveX(a.Transform(), 100, 0.5f)).Append(MoveX(b.Transform(), 100, 0.5f));
    seq.OnComplete([&] { called = true; }).OnKill([&] { called = true; });
    Frames(1);
    scene.Destroy(&b);
    // Carries out the destruction asked for above.
    scene.EndFrame();
    Frames(20);
    EXPECT_FALSE(called);
    EXPECT_FALSE(seq.IsActive());
    // One frame of a 0.5 s move is a quarter, 25. The later 20 frames must not move it further.
    EXPECT_EQ(X(a.Transform()), 25) << "left where it was when the sequence died";
}
