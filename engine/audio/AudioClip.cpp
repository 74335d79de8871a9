/*
 * Holds 16-bit samples that are either given at construction or rendered on first use. Both kinds
 * keep exactly frames times channels samples, and FromFloat and Prepare share one conversion from
 * float. Readers go through Prepare, which renders at most once successfully.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::vector<int16_t> ToPcm(std::span<const float> samples) {
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        // Clamping lets NaN through, and rounding it gives no defined integer.
        if (std::isnan(s)) {
            return int16_t{0};
        }
        // 0.5 becomes 16384, and -1 becomes -32767.
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name(std::move(name)),
      sampleRate(std::max(sampleRate, 1)),
      channels(std::clamp(channels, 1, 2)),
      // A trailing partial frame would be read past by anything that walks whole frames.
      frames(samples.size() / static_cast<size_t>(this->channels)),
      prepared(true),
      samples(std::move(samples)) {
    // Five stereo samples make two frames, so the fifth is dropped.
    this->samples.resize(frames * static_cast<size_t>(this->channels));
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, size_t frames, Renderer render)
    : name(std::move(name)),
      sampleRate(std::max(sampleRate, 1)),
      channels(std::clamp(channels, 1, 2)),
      frames(frames),
      render(std::move(render)) {}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, int sampleRate, int channels,
                                                std::span<const float> samples) {
    return std::make_shared<AudioClip>(std::move(name), sampleRate, channels, ToPcm(samples));
}

const std::vector<int16_t>& AudioClip::Samples() const {
    Prepare();
    return samples;
}

void AudioClip::Prepare() const {
    if (Prepared()) {
        return;
    }
    // If the renderer throws, the flag stays unset and the next call tries again.
    std::call_once(rendered, [this] {
        samples = ToPcm(render());
        samples.resize(frames * static_cast<size_t>(channels));
        // Stored last: a thread that sees true also sees the finished samples.
        prepared.store(true, std::memory_order_release);
    });
}

}  // namespace engine
