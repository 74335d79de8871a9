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
// threads wait briefly for the next loop, yielding their core, before they sleep: waking a sleeping thread
// costs about as much as the loop itself. A loop ends when its indices are done, not when every thread has
// looked in, so a thread the system has not scheduled holds nobody up.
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
    // The ticket holds the loop's number (high half) and its next index (low half); an index is taken by
    // raising the ticket, so a worker still holding an older loop's ticket can never take one. While a new
    // loop is set up its index is `Closed`.
    static constexpr std::uint64_t Closed = 0xFFFFFFFFu;
    static std::uint64_t LoopOf(std::uint64_t ticket) { return ticket >> 32; }

    void Work(int worker);
    // Runs indices of loop `loop` until none is left or another loop has begun.
    void Drain(int worker, std::uint64_t loop);

    std::vector<std::thread> workers;
    std::atomic<const std::function<void(int, int)>*> job{nullptr};
    std::atomic<int> jobCount{0};
    std::atomic<std::uint64_t> ticket{0};
    std::atomic<int> done{0};  // indices of the current loop finished
    std::atomic<bool> stopping{false};
    std::mutex mutex;  // guards sleeping and the wake-up of sleepers
    std::condition_variable wake;
    int sleeping = 0;
};

}  // namespace levelgen
