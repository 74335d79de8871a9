#pragma once

#include <functional>
#include <mutex>
#include <thread>

namespace Ferlo {

// A background job on a thread of its own: Begin once, then DoWork until a stop is requested. The main
// thread polls Stopped() and touches the job's results only after it reads true; the lock around that flag is
// what makes the results visible to it.
//
// Destroying a worker requests a stop and waits for its thread. A deriving class whose work uses its own
// members calls Join() in its destructor, before those members go.
class Worker {
  public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    virtual ~Worker();

    // Runs on the worker's thread right after it has stopped; may be empty.
    std::function<void()> OnStopped;

    // Starts the thread that runs Run(); a worker runs once. Where there are no threads, runs it at once.
    virtual void StartWorker();
    bool Stopping() const;
    bool Stopped() const;
    float Progress() const;
    void SetProgress(float value);
    // Asks the work loop to end after the current DoWork.
    void Stop();

  protected:
    // One unit of work, on the worker's thread.
    virtual void DoWork() = 0;
    // Set-up, on the worker's thread.
    virtual void Begin() = 0;
    virtual void SetStopped();
    // The thread body. A failing Begin or DoWork is logged and ends the work; the worker still stops.
    void Run();
    // Requests a stop and waits for the thread to end.
    void Join();

  private:
    mutable std::mutex stopLock;
    mutable std::mutex progressLock;
    bool stopping = false;
    bool stopped = false;
    float progress = 0;
    std::thread thread;
};

}  // namespace Ferlo
