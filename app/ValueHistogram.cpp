/*
 * Sorts each value into a bucket by its logarithm, and finds a quantile by adding up the bucket
 * counts from the smallest until the wanted rank is reached.
 */
#include "app/ValueHistogram.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
const double step = std::log(1.01);
}  // namespace

void ValueHistogram::Add(double value) {
    ++count;
    max = std::max(max, value);
    if (value < Smallest) {
        ++counts[0];
        return;
    }
    // Smallest itself has logarithm 0 and lands in bucket 1; 1.02 times Smallest is about 1.99
    // steps, cut to 1, so bucket 2.
    const int bucket = 1 + int(std::log(value / Smallest) / step);
    ++counts[size_t(std::min(bucket, Buckets))];
}

double ValueHistogram::Quantile(double fraction) const {
    if (count == 0) {
        return 0;
    }
    const auto wanted = uint64_t(std::ceil(fraction * double(count)));
    uint64_t seen = 0;
    for (size_t i = 0; i < counts.size(); ++i) {
        seen += counts[i];
        if (seen >= std::max<uint64_t>(wanted, 1)) {
            if (i == 0) {
                return 0;
            }
            // The middle of the bucket, never beyond the largest value seen.
            return std::min(max, Smallest * std::exp((double(i) - 0.5) * step));
        }
    }
    return max;
}

}  // namespace app
