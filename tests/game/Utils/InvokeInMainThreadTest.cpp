/*
 * Tests the queue that lets any thread hand work to the main thread. Action stores a callback with
 * its argument, and the instance made by GenerateInstance runs the stored ones during the next
 * frame, in order. GenerateInstance therefore has to come first: what is queued earlier is dropped
 * with an error.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/Harness.h"
#include "game/Utils/InvokeInMainThread.h"
#include "game/Utils/LoadedScene.h"

using Ferlo::InvokeInMainThread;

namespace {

class InvokeInMainThreadTest : public testing::Test {
  protected:
    InvokeInMainThreadTest() { engine::Log::SetEchoToStderr(false); }
    ~InvokeInMainThreadTest() override { engine::Log::SetEchoToStderr(true); }

    engine::Harness h;
    // Declared after the harness, because it needs the harness's scene and must end before that
    // scene is destroyed.
    Ferlo::LoadedScene::Scope loaded{h.GetScene()};
    std::vector<std::string> ran;
};

TEST_F(InvokeInMainThreadTest, OneInstanceOnItsOwnObject) {
    InvokeInMainThread::GenerateInstance();
    InvokeInMainThread* first = InvokeInMainThread::Instance();
    // A second call must keep the existing instance, or queued actions could be split between two
    // objects.
    InvokeInMainThread::GenerateInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(InvokeInMainThread::Instance(), first);
    EXPECT_EQ(h.GetScene().FindObjectsOfType<InvokeInMainThread>().size(), 1u);
    EXPECT_EQ(first->GetGameObject().Name(), "InvokeInMainThread");
}

TEST_F(InvokeInMainThreadTest, ActionsFromAWorkerRunNextFrameInOrderWithTheirArguments) {
    InvokeInMainThread::GenerateInstance();
    std::thread worker([this] {
        for (const char* word : {"won", "own", "now"}) {
            InvokeInMainThread::Action(
                [this](const std::any& arg) { ran.push_back(std::any_cast<std::string>(arg)); },
                std::string(word));
        }
    });
    // Joining before `ran` is read makes the check free of races, and a std::thread that is still
    // joinable when destroyed ends the program.
    worker.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs off the main thread";
    h.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"won", "own", "now"}));
    h.Step();
    EXPECT_EQ(ran.size(), 3u) << "each action runs once";
}

// The inner action is added while the queue is being worked through and still runs in that Step,
// after the outer one. Leaving it for the next frame would give only "outer".
TEST_F(InvokeInMainThreadTest, ActionQueuedByARunningActionRunsInTheSameDrain) {
    InvokeInMainThread::GenerateInstance();
    InvokeInMainThread::Action(
        [this](const std::any&) {
            ran.push_back("outer");
            InvokeInMainThread::Action([this](const std::any&) { ran.push_back("inner"); }, {});
        },
        {});
    h.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(InvokeInMainThreadTest, FailingActionIsLoggedAndTheQueueGoesOn) {
    InvokeInMainThread::GenerateInstance();
    InvokeInMainThread::Action([](const std::any&) { throw std::runtime_error("no such level"); }, {});
    InvokeInMainThread::Action(
        [this](const std::any& arg) { ran.push_back(std::any_cast<const char*>(arg)); }, "after");
    h.Step();
    // The exception is caught around each action, so its text reaches the log and the actions
    // behind it still run.
    EXPECT_EQ(ran, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "no such level"));
}

TEST_F(InvokeInMainThreadTest, ActionBeforeTheInstanceExistsIsDropped) {
    InvokeInMainThread::Action([this](const std::any&) { ran.push_back("never"); }, {});
    // Creating the instance afterwards does not bring the action back.
    InvokeInMainThread::GenerateInstance();
    h.Step();
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "before GenerateInstance"));
}

}  // namespace
