#include "tools/levelgen/Rng.h"

namespace levelgen {

std::uint64_t Rng::Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::size_t Rng::Below(std::size_t n) {
    // The bias of a plain modulo is below 2^-40 for the small ranges drawn here.
    return static_cast<std::size_t>(Next() % n);
}

double Rng::Real() {
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

Rng Rng::Stream(std::uint64_t seed, std::uint64_t stream) {
    Rng mixer(seed ^ (stream * 0xD1B54A32D192ED03ull));
    return Rng(mixer.Next());
}

}  // namespace levelgen
