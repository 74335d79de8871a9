#include "engine/audio/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

MixLimiter::MixLimiter(int sampleRate, int channels)
    : channels(std::max(channels, 1)),
      // After ReleaseSeconds the gain has come 1 - 1/e of the way back.
      release(1 - std::exp(-1.0f / (ReleaseSeconds * float(std::max(sampleRate, 1))))) {}

void MixLimiter::Process(std::span<float> samples) {
    const size_t step = size_t(channels);
    for (size_t frame = 0; frame + step <= samples.size(); frame += step) {
        float peak = 0;
        for (size_t c = 0; c < step; ++c) {
            samples[frame + c] /= MixScale;
            peak = std::max(peak, std::abs(samples[frame + c]));
        }
        // Back towards unity, but never so far that this frame would pass the ceiling: a peak is caught
        // on its first sample.
        gain += (1 - gain) * release;
        if (peak * gain > Ceiling) {
            gain = Ceiling / peak;
        }
        if (gain < 1) {
            for (size_t c = 0; c < step; ++c) {
                // The clamp only catches the rounding of the division above.
                samples[frame + c] = std::clamp(samples[frame + c] * gain, -Ceiling, Ceiling);
            }
        }
    }
}

}  // namespace engine
