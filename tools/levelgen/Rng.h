#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace levelgen {

// A small deterministic generator (SplitMix64). The standard distributions differ between library versions,
// so every draw the generator makes goes through these helpers and the output only depends on the seed.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next();
    // Uniform in [0, n); n > 0.
    std::size_t Below(std::size_t n);
    // Uniform in [0, 1).
    double Real();
    bool Chance(double p) { return Real() < p; }

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::swap(items[i - 1], items[Below(i)]);
        }
    }

    // A generator for one independent stream (one level), derived from a seed and a stream number.
    static Rng Stream(std::uint64_t seed, std::uint64_t stream);

  private:
    std::uint64_t state;
};

}  // namespace levelgen
