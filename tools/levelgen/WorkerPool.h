#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace levelgen {

// A fixed set of threads that share out the iterations of one loop at a time. The calling thread works too,
// so a pool of one thread runs everything in place. Which thread runs an iteration varies from run to run:
// callers keep results per iteration (or merge them in iteration order) so the outcome never depends on it.
//
// Loops come back to back and each is short (a crossword layout is a fraction of a millisecond), so idle
// threads spin briefly for the next loop before they sleep: waking a sleeping thread costs about as much as
// the loop itself.
class WorkerPool {
  public:
    // `threads` below 1 means one per core.
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int Threads() const { return static_cast<int>(workers.size()) + 1; }

    // Calls task(worker, index) once for every index in [0, count) and returns when all calls are done;
    // `worker` is in [0, Threads()) and no two calls run on the same worker at once.
    void Run(int count, const std::function<void(int worker, int index)>& task);

  private:
    void Work(int worker);
    void Drain(int worker);

    std::vector<std::thread> workers;
    const std::function<void(int, int)>* job = nullptr;
    int jobCount = 0;
    std::atomic<int> nextIndex{0};
    std::atomic<int> busy{0};            // workers still inside the current loop
    std::atomic<std::uint64_t> loop{0};  // counts the loops started, so a worker joins each once
    std::atomic<bool> stopping{false};
    std::mutex mutex;  // guards sleeping and the wake-up of sleepers
    std::condition_variable wake;
    int sleeping = 0;
};

}  // namespace levelgen
