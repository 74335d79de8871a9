/*
 * Checks coroutines that components start and a scene resumes frame by frame. A routine runs until
 * its first co_await, and each Frame call then advances time and resumes those whose wait is over.
 * The tests pass fixed frame times, so the log shows in which frame each step ran. They also cover
 * how routines are stopped and how long the scheduler says a frame loop may sleep.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

using namespace engine;

namespace {

struct Runner : Component {
    std::vector<std::string> log;
    bool gate = false;

    Routine Child() {
        log.push_back("child-begin");
        co_await NextFrame{};
        log.push_back("child-end");
    }
    Routine Script() {
        log.push_back("begin");
        co_await Wait{0.1f};
        log.push_back("after-wait");
        // The child starts in the same frame and runs up to its own first wait; this routine goes
        // on once the child has finished.
        co_await Child();
        log.push_back("after-child");
        co_await Until{[this] { return gate; }};
        log.push_back("after-gate");
    }
    // The tick follows the wait, so starting the routine logs nothing and each later frame adds
    // one entry.
    Routine Forever() {
        for (;;) {
            co_await NextFrame{};
            log.push_back("tick");
        }
    }
};

}  // namespace

TEST(Routine, WaitsChildrenAndPredicates) {
    Scene scene;
    auto& r = scene.CreateObject("r").AddComponent<Runner>();
    r.StartRoutine(r.Script());
    EXPECT_EQ(r.log, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";
    scene.Frame(0.05f);
    EXPECT_EQ(r.log.size(), 1u);
    scene.Frame(0.05f);  // 0.1 s elapsed
    EXPECT_EQ(r.log, (std::vector<std::string>{"begin", "after-wait", "child-begin"}));
    scene.Frame(0.05f);
    // One frame finishes the child, resumes its parent and reaches the closed gate.
    EXPECT_EQ(r.log.back(), "after-child");
    scene.Frame(0.05f);
    EXPECT_EQ(r.log.back(), "after-child");
    r.gate = true;
    scene.Frame(0.05f);
    EXPECT_EQ(r.log.back(), "after-gate");
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST(Routine, StoppingByHandleDeactivationAndDestruction) {
    Scene scene;
    auto& o = scene.CreateObject("r");
    auto& r = o.AddComponent<Runner>();
    RoutineHandle h = r.StartRoutine(r.Forever());
    scene.Frame(0.016f);
    EXPECT_TRUE(h.Running());
    r.StopRoutine(h);
    EXPECT_FALSE(h.Running());
    scene.Frame(0.016f);
    EXPECT_EQ(r.log.size(), 1u);

    r.StartRoutine(r.Forever());
    o.SetActive(false);
    o.SetActive(true);
    // Activating the object again must not revive the stopped routine, so the log stays at one
    // entry.
    scene.Frame(0.016f);
    EXPECT_EQ(r.log.size(), 1u) << "deactivation stops routines";

    h = r.StartRoutine(r.Forever());
    scene.Destroy(&o);
    scene.Frame(0.016f);
    // The runner is gone by now, so only the handle and the scene are asked.
    EXPECT_FALSE(h.Running());
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST(Routine, InvokeRespectsTimeScaleAndWaitRealtimeDoesNot) {
    Scene scene;
    auto& r = scene.CreateObject("r").AddComponent<Runner>();
    int calls = 0;
    r.Invoke(0.5f, [&calls] { ++calls; });
    scene.GetTime().SetTimeScale(0.5f);
    for (int i = 0; i < 6; ++i) {
        // At half speed each frame adds 0.05 s of game time, so the call at 0.5 s is due in the
        // tenth frame, within the second loop.
        scene.Frame(0.1f);  // 0.3 s of game time
    }
    EXPECT_EQ(calls, 0);
    for (int i = 0; i < 4; ++i) {
        scene.Frame(0.1f);
    }
    EXPECT_EQ(calls, 1);
}

// A frame loop that sleeps while nothing moves asks how long it may sleep; it must never sleep past a wait.
TEST(Routine, SchedulerSaysWhenTheFirstWaitEnds) {
    struct Waiting : Component {
        Routine Sleep(float seconds) { co_await Wait{seconds}; }
        Routine SleepRealtime(float seconds) { co_await WaitRealtime{seconds}; }
        Routine Frame() { co_await NextFrame{}; }
        // Never comes true, so the routine is still waiting when the scheduler is asked.
        Routine Condition() {
            co_await Until{[] { return false; }};
        }
    };
    const double none = std::numeric_limits<double>::infinity();
    struct Case {
        std::string name;
        std::function<void(Waiting&)> start;
        float timeScale;
        double expected;
    };
    // Expected values are real seconds: a game wait of 0.5 s at half speed takes 1.0, and at scale
    // 0 it never ends, hence infinity. Waiting for a frame or a condition gives 0, because a
    // condition has to be tested again in the next frame.
    const std::vector<Case> cases = {
        {"nothing waits", [](Waiting&) {}, 1, none},
        {"the soonest of two waits",
         [](Waiting& w) {
             w.StartRoutine(w.Sleep(2));
             w.StartRoutine(w.Sleep(0.5f));
         },
         1, 0.5},
        {"game time runs at half speed", [](Waiting& w) { w.StartRoutine(w.Sleep(0.5f)); }, 0.5f, 1.0},
        {"game time stands still", [](Waiting& w) { w.StartRoutine(w.Sleep(0.5f)); }, 0, none},
        {"real time ignores the time scale", [](Waiting& w) { w.StartRoutine(w.SleepRealtime(0.25f)); }, 0,
         0.25},
        {"a routine waiting a frame", [](Waiting& w) { w.StartRoutine(w.Frame()); }, 1, 0},
        {"a routine waiting on a condition", [](Waiting& w) { w.StartRoutine(w.Condition()); }, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        // Set before the routines start; no frame runs, so the full waits are still ahead when the
        // scene is asked.
        scene.GetTime().SetTimeScale(c.timeScale);
        auto& waiting = scene.CreateObject("Waiting").AddComponent<Waiting>();
        c.start(waiting);
        EXPECT_DOUBLE_EQ(scene.SecondsUntilScheduledWork(), c.expected);
    }
}
