#pragma once

#include <span>

namespace engine {

// The mix's headroom and its last stage. Voices are mixed at `VoiceGain` of their volume, which leaves room
// for a few loud clips at once; whatever still rises above `Ceiling` is held down to it by a peak limiter
// that turns the whole mix down at once and lets it back up over `ReleaseSeconds`, so the sum never clips
// and the music goes on under the effects. Channels are limited together, so the stereo image stays.
//
// A mixer that clamps its sum to full scale is handed the voices at `MixScale` of their level, far below
// that clamp; `Process` brings the sum back up before it limits. Pure arithmetic on interleaved float
// frames: a device runs it on its mixing thread.
class MixLimiter {
  public:
    // -6 dB: two clips at full volume peaking at the same instant still fit under the ceiling.
    static constexpr float VoiceGain = 0.5f;
    // -24 dB: sixteen voices at full scale would have to peak together to reach a mixer's clamp.
    static constexpr float MixScale = 1.0f / 16;
    // -1 dBFS.
    static constexpr float Ceiling = 0.891f;
    static constexpr float ReleaseSeconds = 0.12f;

    MixLimiter(int sampleRate, int channels);

    // In place: samples at `MixScale` of their level in, at their level and within the ceiling out. A
    // trailing partial frame is left as it is.
    void Process(std::span<float> samples);
    // The gain the limiter applied to the last frame, 1 when nothing was limited lately.
    float Gain() const { return gain; }

  private:
    int channels;
    // Share of the way back to unity gain recovered per frame.
    float release;
    float gain = 1;
};

}  // namespace engine
