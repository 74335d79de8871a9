#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: signed 16-bit samples, interleaved when there are two channels. Immutable once made, so the
// mixer thread and the game can share it.
class AudioClip {
  public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);
    // Samples in -1..1 (values beyond are clipped), as a synthesiser produces them.
    static std::shared_ptr<AudioClip> FromFloat(std::string name, int sampleRate, int channels,
                                                std::span<const float> samples);

    const std::string& Name() const { return name; }
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    const std::vector<int16_t>& Samples() const { return samples; }
    size_t FrameCount() const { return samples.size() / static_cast<size_t>(channels); }
    // Length in seconds.
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate); }

  private:
    std::string name;
    int sampleRate;
    int channels;
    std::vector<int16_t> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
