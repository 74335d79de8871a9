#include "tools/levelgen/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace levelgen {
namespace {

// Loops follow each other at once, as layouts do, and some are shorter than the pool: every index must run
// exactly once per loop, on a worker number in range, and a loop must be over when Run returns.
TEST(WorkerPoolTest, EveryIndexRunsOnceInEveryLoop) {
    for (int threads : {1, 4, 16}) {
        WorkerPool pool(threads);
        ASSERT_EQ(pool.Threads(), threads);
        for (int loop = 0; loop < 300; ++loop) {
            const int count = loop % 7 == 0 ? 1 : 1 + loop % 40;
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
            std::atomic<bool> badWorker{false};
            pool.Run(count, [&](int worker, int index) {
                badWorker = badWorker || worker < 0 || worker >= threads;
                ++runs[static_cast<std::size_t>(index)];
            });
            for (int i = 0; i < count; ++i) {
                ASSERT_EQ(runs[static_cast<std::size_t>(i)].load(), 1)
                    << threads << " threads, loop " << loop;
            }
            ASSERT_FALSE(badWorker);
        }
    }
    WorkerPool perCore(0);
    EXPECT_GE(perCore.Threads(), 1);
}

}  // namespace
}  // namespace levelgen
