#include "game/Work/Worker.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Threads.h"

namespace Ferlo {

Worker::~Worker() {
    Join();
}

void Worker::StartWorker() {
    if (thread.joinable()) {
        engine::Log::Warning("[Worker] StartWorker called on a worker that already runs");
        return;
    }
    if constexpr (!engine::HasThreads) {
        // No threads to run on: the job runs here, on the main thread, once, and has stopped when this
        // returns; whoever polls Stopped() takes the results over as usual.
        Run();
        return;
    }
    thread = std::thread([this] { Run(); });
}

bool Worker::Stopping() const {
    std::lock_guard lock(stopLock);
    return stopping;
}

bool Worker::Stopped() const {
    std::lock_guard lock(stopLock);
    return stopped;
}

float Worker::Progress() const {
    std::lock_guard lock(progressLock);
    return progress;
}

void Worker::SetProgress(float value) {
    std::lock_guard lock(progressLock);
    progress = value;
}

void Worker::Stop() {
    std::lock_guard lock(stopLock);
    stopping = true;
}

void Worker::SetStopped() {
    {
        std::lock_guard lock(stopLock);
        stopped = true;
    }
    // Called with stopLock released, so the callback may itself call Stopped() without
    // deadlocking.
    if (OnStopped) {
        OnStopped();
    }
}

void Worker::Run() {
    // An exception leaving a thread would end the process; the failure is reported instead.
    try {
        Begin();
        while (!Stopping()) {
            DoWork();
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Worker] the background job failed: ") + e.what());
    }
    SetStopped();
}

void Worker::Join() {
    // False once joined, so a deriving destructor's Join makes the base's a no-op.
    if (thread.joinable()) {
        Stop();
        thread.join();
    }
}

}  // namespace Ferlo
