#pragma once

#include <cstddef>

// Counts calls of the global operator new in this program (the benchmark replaces it), so a benchmark can
// show that a frame allocates nothing.
namespace bench {
size_t AllocationCount();
}
