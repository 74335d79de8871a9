/*
 * Follows tweens from their first callback to their end, whether they finish, are killed or lose
 * their target. Callbacks write names into a list, and the tests compare that list with the exact
 * order expected. A tween that finishes or is killed reports it through OnKill, while one whose
 * target or scene is destroyed goes without any callback. Lists are cleared between phases where
 * only the later calls matter.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/ui/Graphic.h"

using namespace engine;
using tweentest::Driver;
using tweentest::TweenTest;

namespace {

// Records every callback of a tween, in order.
struct Recorder {
    // Entries have the form "name:event", so several tweens can share one list and show how their
    // calls interleave.
    std::vector<std::string> calls;
    // Sets all four callbacks and returns the handle for further calls. The name is copied into
    // each callback, but the recorder is held by pointer, so it must still exist whenever one of
    // them fires.
    TweenHandle Attach(TweenHandle tween, const std::string& name) {
        return tween.OnStart([this, name] { calls.push_back(name + ":start"); })
            .OnUpdate([this, name] { calls.push_back(name + ":update"); })
            .OnComplete([this, name] { calls.push_back(name + ":complete"); })
            .OnKill([this, name] { calls.push_back(name + ":kill"); });
    }
};

}  // namespace

TEST_F(TweenTest, CallbacksFireInOrder) {
    RectTransform& rect = Make("o").Transform();
    Recorder rec;
    rec.Attach(Tweens::AnchorMove(rect, {100, 0}, 0.25f), "t");
    // The tween needs two frames; the third shows that nothing fires after the end. On the last
    // frame the update comes before complete, and kill closes the list even for a tween that
    // simply finished.
    Frames(3);
    EXPECT_EQ(rec.calls,
              (std::vector<std::string>{"t:start", "t:update", "t:update", "t:complete", "t:kill"}));
}

// Each tween goes through its whole frame, up to its kill, before the next gets its turn. Both
// write the same position, so the order also decides which value stays.
TEST_F(TweenTest, TweensOfTheSameFrameRunInCreationOrder) {
    RectTransform& rect = Make("o").Transform();
    Recorder rec;
    rec.Attach(Tweens::AnchorMove(rect, {100, 0}, 0.125f), "a");
    rec.Attach(Tweens::AnchorMove(rect, {200, 0}, 0.125f), "b");
    Frames(1);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"a:start", "a:update", "a:complete", "a:kill", "b:start",
                                                   "b:update", "b:complete", "b:kill"}));
    EXPECT_EQ(X(rect), 200) << "the later tween writes last";
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
    GameObject& object = Make("o");
    auto& graphic = Make("g").AddComponent<Graphic>();
    Recorder rec;
    auto move = rec.Attach(Tweens::AnchorMove(object.Transform(), {100, 0}, 1), "move");
    auto fade = rec.Attach(Tweens::Fade(graphic, 0, 1), "fade");
    // The target here is a callback, not a property, so the component passed in serves only to tie
    // the tween's life to it.
    auto free = rec.Attach(Tweens::Float(graphic, 0, 1, 1, [](float) {}), "float");
    Frames(1);
    // Drops the start and update calls of the first frame, so that whatever is in the list later
    // came from the destruction.
    rec.calls.clear();
    scene.Destroy(&object);
    scene.Destroy(&graphic);  // the component alone; its object lives on
    EXPECT_TRUE(move.IsActive()) << "destruction waits for the end of the frame";
    // The destruction happens here, and the tweens die with it; until now their handles still
    // reported active.
    scene.EndFrame();
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(free.IsActive()) << "a float linked to a component dies with it";
    Frames(10);
    EXPECT_TRUE(rec.calls.empty()) << "no callback of any kind";
    EXPECT_EQ(Active(), 0u);
    // Every call on a dead tween's handle does nothing.
    move.SetEase(Ease::InBack).SetDelay(1).SetLoops(2).From(Vector2{1, 1}).From();
    move.Pause();
    move.Play();
    move.Restart();
    move.Complete();
    // Even a kill that asks for completion does not bring OnComplete back for a dead tween.
    move.Kill(true);
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_EQ(move.Elapsed(), 0);
    EXPECT_TRUE(rec.calls.empty());
}

// Tween "a" kills itself or "b" from inside one of its own callbacks, while the manager is going
// through its tweens. The expected lists show that the killed tween makes no further calls apart
// from its kill, and that the pass goes on with the others.
TEST_F(TweenTest, KillingFromCallbacks) {
    struct KillCase {
        const char* name;
        const char* killIn;  // which callback of tween "a" kills
        bool killOther;      // kill "b" instead of "a" itself
        std::vector<std::string> expected;
    };
    // A kill in start leaves out the update, and a kill in update leaves out complete. In the last
    // row "b" is killed before its turn in the first frame, so it reports a kill without ever
    // having started, and "a" then runs on to its end in a second frame.
    const KillCase cases[] = {
        {"self in update", "update", false, {"a:start", "a:update", "a:kill", "b:start", "b:update"}},
        {"self in start", "start", false, {"a:start", "a:kill", "b:start", "b:update"}},
        {"self in complete",
         "complete",
         false,
         {"a:start", "a:update", "a:complete", "a:kill", "b:start", "b:update"}},
        {"other in update",
         "update",
         true,
         {"a:start", "a:update", "b:kill", "a:update", "a:complete", "a:kill"}},
    };
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene local;
        RectTransform& ra = local.CreateObject("a").Transform();
        RectTransform& rb = local.CreateObject("b").Transform();
        Recorder rec;
        // "a" ends in the first frame, unless it must live on to a second one.
        TweenHandle a = Tweens::AnchorMove(ra, {100, 0}, c.killOther ? 0.25f : 0.125f);
        // At 0.25 s "b" cannot end in the first frame, so a surviving "b" shows just its start and
        // update.
        TweenHandle b = rec.Attach(Tweens::AnchorMove(rb, {100, 0}, 0.25f).SetEase(Ease::Linear), "b");
        // A copied handle refers to the same tween, so killing through it ends "a" or "b" itself.
        TweenHandle victim = c.killOther ? b : a;
        bool fired = false;
        // Notes the call before killing, so that the entry stands ahead of the kill it causes. The
        // flag limits this to one kill, since "update" comes up again in the second frame when "b"
        // is the victim.
        auto killer = [&, victim](const char* what) mutable {
            rec.calls.push_back(std::string("a:") + what);
            if (!fired && std::string(what) == c.killIn) {
                fired = true;
                victim.Kill();
            }
        };
        a.OnStart([&] { killer("start"); })
            .OnUpdate([&] { killer("update"); })
            .OnComplete([&] { killer("complete"); })
            .OnKill([&] { rec.calls.push_back("a:kill"); });
        local.Frame(0.125f);
        if (c.killOther) {
            // "b" comes later in the same pass and would stand at 50 had it still been advanced.
            EXPECT_EQ(rb.AnchoredPosition().x, 0) << "a tween killed earlier in the pass does not move";
            local.Frame(0.125f);
        }
        EXPECT_EQ(rec.calls, c.expected);
        EXPECT_EQ(victim.IsActive(), false);
    }
}

TEST_F(TweenTest, KillWithCompleteWritesTheEndFirst) {
    auto& group = Make("o").AddComponent<CanvasGroup>();
    Recorder rec;
    std::vector<float> seen;
    auto tween = rec.Attach(Tweens::Fade(group, 0, 1), "t");
    Frames(2);
    rec.calls.clear();
    // Replaces the callback set by Attach; if both were kept, "t:complete" would show up twice
    // below. The new one also records the alpha, to prove that the end value is in place by then.
    tween.OnComplete([&] {
        seen.push_back(group.Alpha());
        rec.calls.push_back("t:complete");
    });
    // Completes from a quarter of the way: the end value is written, then update, complete and
    // kill follow in that order.
    tween.Kill(true);
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_EQ(seen, std::vector<float>{0});
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"t:update", "t:complete", "t:kill"}));
    tween.Kill();
    EXPECT_EQ(rec.calls.size(), 3u) << "killing twice does nothing";
}

TEST_F(TweenTest, TweensMadeByCallbacksWaitForTheNextFrame) {
    RectTransform& rect = Make("o").Transform();
    TweenHandle second;
    // The new tween is made while the manager is in the middle of a frame. If it were advanced in
    // that same frame, x would already be 150 after the first one.
    Tweens::AnchorMove(rect, {100, 0}, 0.125f).OnComplete([&] {
        second = Tweens::AnchorMove(rect, {200, 0}, 0.25f).SetEase(Ease::Linear);
    });
    Frames(1);
    EXPECT_EQ(X(rect), 100);
    EXPECT_TRUE(second.IsActive());
    Frames(1);
    // Its first step is half of 0.25 s, from the 100 it found to 200.
    EXPECT_FLOAT_EQ(X(rect), 150);
}

TEST_F(TweenTest, KillTweensOfReachesEverythingOnTheObjectOnly) {
    GameObject& object = Make("o");
    GameObject& child = Make("child", &object);
    auto& group = object.AddComponent<CanvasGroup>();
    auto& graphic = object.AddComponent<Graphic>();
    auto& driver = object.AddComponent<Driver>();
    GameObject& other = Make("other");
    std::vector<std::string> kills;
    // Builds a callback that adds the given name; the name is copied and the list is shared by
    // reference.
    auto note = [&](const char* name) { return [&kills, name] { kills.push_back(name); }; };
    Tweens::AnchorMove(object.Transform(), {1, 1}, 1).OnKill(note("move"));
    Tweens::Fade(group, 0, 1).OnKill(note("group"));
    Tweens::ColorTo(graphic, Color::Black(), 1).OnKill(note("color"));
    Tweens::Float(driver, 0, 1, 1, [](float) {}).OnKill(note("float"));
    Sequence seq = Tweens::NewSequence(scene);
    // Only the second nested tween works on the object, and it has not had its turn yet. That is
    // enough for the sequence to be found and killed whole.
    seq.Append(Tweens::Scale(other.Transform(), 2, 1)).Append(Tweens::Rotate(object.Transform(), 90, 1));
    seq.OnKill(note("sequence"));
    auto childTween = Tweens::AnchorMove(child.Transform(), {5, 5}, 1);
    auto otherTween = Tweens::AnchorMove(other.Transform(), {5, 5}, 1);
    Frames(1);
    // The sequence counts as one, next to the four single tweens on the object and its components.
    // Tweens on a child object are left alone.
    EXPECT_EQ(Tweens::KillTweensOf(object), 5);
    EXPECT_EQ(kills, (std::vector<std::string>{"move", "group", "color", "float", "sequence"}));
    EXPECT_TRUE(childTween.IsActive());
    EXPECT_TRUE(otherTween.IsActive());
    EXPECT_EQ(Tweens::KillTweensOf(object), 0);
    // Only the separate move is left on this object, as its scale tween died with the sequence.
    // Passing true completes it, which is why the position below is the target.
    EXPECT_EQ(Tweens::KillTweensOf(other, true), 1);
    EXPECT_EQ(other.Transform().AnchoredPosition(), (Vector2{5, 5}));
}

// The flag is declared outside the block, so it is still there to be set and checked when the
// scene goes away with a tween in mid run.
TEST_F(TweenTest, ManagerDestroyedWithTheSceneRunsNoCallbacks) {
    bool called = false;
    {
        Scene local;
        auto& group = local.CreateObject("o").AddComponent<CanvasGroup>();
        Tweens::Fade(group, 0, 1).OnKill([&] { called = true; }).OnComplete([&] { called = true; });
        local.Frame(0.1f);
    }
    EXPECT_FALSE(called);
}
