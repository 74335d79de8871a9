#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name(std::move(name)),
      sampleRate(std::max(sampleRate, 1)),
      channels(std::clamp(channels, 1, 2)),
      samples(std::move(samples)) {
    // A trailing partial frame would be read past by anything that walks whole frames.
    this->samples.resize(FrameCount() * static_cast<size_t>(this->channels));
}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, int sampleRate, int channels,
                                                std::span<const float> samples) {
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        if (std::isnan(s)) {
            return int16_t{0};
        }
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return std::make_shared<AudioClip>(std::move(name), sampleRate, channels, std::move(pcm));
}

}  // namespace engine
