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
    // Every worker has left the previous loop (busy was 0), so these may change.
    job = &task;
    jobCount = count;
    nextIndex.store(0, std::memory_order_relaxed);
    busy.store(static_cast<int>(workers.size()), std::memory_order_relaxed);
    bool sleepers = false;
    {
        std::lock_guard lock(mutex);
        loop.fetch_add(1, std::memory_order_release);
        sleepers = sleeping > 0;
    }
    if (sleepers) {
        wake.notify_all();
    }
    Drain(0);
    while (busy.load(std::memory_order_acquire) != 0) {
        std::this_thread::yield();
    }
    job = nullptr;
}

void WorkerPool::Drain(int worker) {
    for (;;) {
        const int index = nextIndex.fetch_add(1, std::memory_order_relaxed);
        if (index >= jobCount) {
            return;
        }
        (*job)(worker, index);
    }
}

void WorkerPool::Work(int worker) {
    std::uint64_t seen = 0;
    for (;;) {
        int spins = 0;
        while (loop.load(std::memory_order_acquire) == seen && !stopping.load(std::memory_order_relaxed) &&
               spins < SpinsBeforeSleep) {
            ++spins;
            std::this_thread::yield();
        }
        if (loop.load(std::memory_order_acquire) == seen) {
            std::unique_lock lock(mutex);
            ++sleeping;
            wake.wait(lock, [&] { return stopping.load() || loop.load() != seen; });
            --sleeping;
        }
        if (stopping.load()) {
            return;
        }
        seen = loop.load(std::memory_order_acquire);
        Drain(worker);
        busy.fetch_sub(1, std::memory_order_acq_rel);
    }
}

}  // namespace levelgen
