#include "tools/levelgen/WorkerPool.h"

#include <algorithm>

namespace levelgen {

namespace {

// An idle worker gives its core away this many times, about a tenth of a millisecond on an idle machine,
// before it sleeps; on a busy machine the other programs get the core in the meantime.
constexpr int SpinsBeforeSleep = 200;

}  // namespace

WorkerPool::WorkerPool(int threads) {
    if (threads < 1) {
        threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    }
    for (int w = 1; w < threads; ++w) {
        workers.emplace_back([this, w] { Work(w); });
    }
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (auto& thread : workers) {
        thread.join();
    }
}

void WorkerPool::Run(int count, const std::function<void(int, int)>& task) {
    if (workers.empty() || count <= 1) {
        for (int i = 0; i < count; ++i) {
            task(0, i);
        }
        return;
    }
    // Every index of the previous loop is done, so no worker runs its task any more; closing the ticket
    // first keeps a late worker from taking an index of this loop before the loop is set up.
    const std::uint64_t number = LoopOf(ticket.load(std::memory_order_relaxed)) + 1;
    ticket.store(number << 32 | Closed, std::memory_order_release);
    job.store(&task, std::memory_order_relaxed);
    jobCount.store(count, std::memory_order_relaxed);
    done.store(0, std::memory_order_relaxed);
    bool sleepers = false;
    {
        std::lock_guard lock(mutex);
        ticket.store(number << 32, std::memory_order_release);
        sleepers = sleeping > 0;
    }
    if (sleepers) {
        wake.notify_all();
    }
    Drain(0, number);
    while (done.load(std::memory_order_acquire) != count) {
        std::this_thread::yield();
    }
}

void WorkerPool::Drain(int worker, std::uint64_t loop) {
    for (;;) {
        std::uint64_t current = ticket.load(std::memory_order_acquire);
        if (LoopOf(current) != loop) {
            return;
        }
        const std::uint64_t index = current & Closed;
        if (index == Closed) {
            std::this_thread::yield();  // being set up
            continue;
        }
        if (index >= static_cast<std::uint64_t>(jobCount.load(std::memory_order_relaxed))) {
            return;
        }
        if (ticket.compare_exchange_weak(current, current + 1, std::memory_order_acq_rel)) {
            (*job.load(std::memory_order_relaxed))(worker, static_cast<int>(index));
            done.fetch_add(1, std::memory_order_release);
        }
    }
}

void WorkerPool::Work(int worker) {
    std::uint64_t seen = 0;
    auto started = [&] { return LoopOf(ticket.load(std::memory_order_acquire)) != seen; };
    for (;;) {
        for (int spins = 0;
             !started() && !stopping.load(std::memory_order_relaxed) && spins < SpinsBeforeSleep; ++spins) {
            std::this_thread::yield();
        }
        if (!started()) {
            std::unique_lock lock(mutex);
            ++sleeping;
            wake.wait(lock, [&] { return stopping.load() || started(); });
            --sleeping;
        }
        if (stopping.load()) {
            return;
        }
        seen = LoopOf(ticket.load(std::memory_order_acquire));
        Drain(worker, seen);
    }
}

}  // namespace levelgen
