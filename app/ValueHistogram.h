#pragma once

#include <array>
#include <cstdint>

namespace app {

// Counts non-negative values in buckets 1 % wide on a log scale, so a run of any length keeps the same few
// kilobytes and still tells its median and 99th percentile to within 1 %. Values below `Smallest` count as
// zero; the largest value is kept exactly.
class ValueHistogram {
  public:
    static constexpr double Smallest = 1e-6;

    void Add(double value);
    // The value below which a `fraction` (0 to 1) of the values lie, read from the middle of its bucket.
    double Quantile(double fraction) const;
    double Max() const { return max; }
    uint64_t Count() const { return count; }

  private:
    static constexpr int Buckets = 2400;  // 1e-6 up to about 1e4

    std::array<uint64_t, Buckets + 1> counts{};  // [0]: zero and below the smallest
    uint64_t count = 0;
    double max = 0;
};

}  // namespace app
