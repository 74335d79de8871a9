/*
 * Drives a background worker through its life: start, units of work, a requested stop, a failing
 * set-up and destruction while running. A small endless worker supplies the work, and its atomic
 * counter lets the test thread watch it. Because the two threads run freely, the tests poll for a
 * state with a time limit instead of assuming when it is reached.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"
#include "game/Work/Worker.h"

namespace {

using namespace std::chrono_literals;

// Returns as soon as the condition holds, or after about 10 s with one last check, in case it came
// true during the final sleep.
bool WaitFor(const std::function<bool()>& condition) {
    for (auto deadline = std::chrono::steady_clock::now() + 10s;
         std::chrono::steady_clock::now() < deadline;) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(1ms);
    }
    return condition();
}

// Counts its units of work, reports the count as its progress, and never stops by itself.
class EndlessWorker : public Ferlo::Worker {
  public:
    // Joining has to happen in this class: the running thread calls the overrides and touches the
    // counter below, which are gone by the time the base destructor runs.
    ~EndlessWorker() override { Join(); }
    std::atomic<int> units{0};
    // Not atomic, so it must be set before the worker is started.
    bool failBegin = false;

  protected:
    void Begin() override {
        if (failBegin) {
            throw std::runtime_error("no word list");
        }
    }
    void DoWork() override {
        SetProgress(float(++units));
        std::this_thread::sleep_for(100us);
    }
};

TEST(Worker, RunsUnitsReportingProgressUntilAnotherThreadStopsIt) {
    EndlessWorker worker;
    std::atomic<bool> stoppedOnWorkerThread{false};
    std::thread::id mainThread = std::this_thread::get_id();
    worker.OnStopped = [&] {
        stoppedOnWorkerThread = std::this_thread::get_id() != mainThread && worker.Stopped();
    };
    EXPECT_EQ(worker.Progress(), 0);
    worker.StartWorker();
    // The main thread sees the progress the worker's thread reports.
    ASSERT_TRUE(WaitFor([&] { return worker.Progress() > 3; }));
    EXPECT_FALSE(worker.Stopped());
    EXPECT_FALSE(worker.Stopping());
    worker.Stop();
    // A stop is a request: it shows at once, while the thread may still be finishing its current
    // unit. That is why the stopped state is waited for separately.
    EXPECT_TRUE(worker.Stopping());
    ASSERT_TRUE(WaitFor([&] { return worker.Stopped(); }));
    int units = worker.units;
    std::this_thread::sleep_for(5ms);
    EXPECT_EQ(worker.units, units) << "no work after the stop";
    EXPECT_EQ(worker.Progress(), float(units)) << "the last progress reported stays";
    EXPECT_TRUE(stoppedOnWorkerThread) << "OnStopped runs on the worker's thread, after the flag is set";
}

TEST(Worker, FailingSetUpIsLoggedAndTheWorkerStillStops) {
    engine::Log::SetEchoToStderr(false);
    engine::LogCapture logs;
    EndlessWorker worker;
    worker.failBegin = true;
    std::atomic<bool> notified{false};
    worker.OnStopped = [&] { notified = true; };
    worker.StartWorker();
    ASSERT_TRUE(WaitFor([&] { return worker.Stopped(); }));
    EXPECT_EQ(worker.units, 0);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "no word list"));
    // The stopped flag is set before the callback runs, so seeing the flag does not yet mean that
    // the callback has been reached.
    EXPECT_TRUE(WaitFor([&] { return notified.load(); })) << "OnStopped still runs";
    engine::Log::SetEchoToStderr(true);
}

TEST(Worker, DestroyingARunningWorkerStopsAndJoinsIt) {
    auto worker = std::make_unique<EndlessWorker>();
    worker->StartWorker();
    // Waiting for the first unit makes sure that the thread is really at work when the worker is
    // destroyed.
    ASSERT_TRUE(WaitFor([&] { return worker->units > 0; }));
    worker.reset();  // would hang or crash if the thread were left running
    SUCCEED();
}

}  // namespace
