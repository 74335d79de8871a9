#pragma once

#include <cstdint>

namespace app {

// Counts the heap allocations made through operator new by the calling thread (the program replaces the
// global operator new to count). A frame's allocations are the difference of two readings on the main
// thread; the word list's worker and the network thread keep their own counts.
class AllocationCounter {
  public:
    static uint64_t ThisThread();
};

}  // namespace app
