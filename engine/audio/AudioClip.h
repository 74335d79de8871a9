#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: signed 16-bit samples, interleaved when there are two channels. Immutable once its samples
// exist, so the mixer thread and the game can share it.
//
// A clip may be rendered on demand: its length is known at once, and its renderer runs the first time its
// samples are read or Prepare() is called, on whichever thread asks first; any other thread asking meanwhile
// waits for that one render.
class AudioClip {
  public:
    // Samples in -1..1 (values beyond are clipped), as a synthesiser produces them.
    using Renderer = std::function<std::vector<float>()>;

    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);
    // `frames` frames made by `render` when first needed; what it returns is cut or padded to that length.
    AudioClip(std::string name, int sampleRate, int channels, size_t frames, Renderer render);
    static std::shared_ptr<AudioClip> FromFloat(std::string name, int sampleRate, int channels,
                                                std::span<const float> samples);

    const std::string& Name() const { return name; }
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    // Renders the clip first if it has not been.
    const std::vector<int16_t>& Samples() const;
    // Renders now, so a later Samples() costs nothing.
    void Prepare() const;
    bool Prepared() const { return prepared.load(std::memory_order_acquire); }
    size_t FrameCount() const { return frames; }
    // Length in seconds.
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate); }

  private:
    std::string name;
    int sampleRate;
    int channels;
    size_t frames;
    Renderer render;
    mutable std::once_flag rendered;
    mutable std::atomic<bool> prepared{false};
    mutable std::vector<int16_t> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
