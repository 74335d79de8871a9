#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <future>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixLimiter.h"

namespace engine {

// Sound output through SDL_mixer: each voice is one mixer channel playing the clip, converted once to the
// device's format and shared by every voice of that clip. The mixed sum goes through a limiter on the
// mixer's thread.
//
// Opening and closing a sound card take SDL tens of milliseconds (closing waits for the card to play out
// and for SDL's threads to notice), so neither is done where a player waits: OpenInBackground opens on a
// thread of its own while the first frames are drawn, and a device that goes away closes the card on a
// thread the process does not wait for. SDL's audio subsystem, once started, stays up until the process
// ends: stopping it joins a thread that sleeps a tenth of a second at a time.
class SdlAudioDevice : public AudioDevice {
    struct Token {
        explicit Token() = default;
    };

  public:
    // The default output device; null (and a log line) when there is none, and the game plays silently.
    static std::unique_ptr<SdlAudioDevice> Open();
    // Open() on a thread of its own; the future holds what it gave.
    static std::future<std::unique_ptr<SdlAudioDevice>> OpenInBackground();
    explicit SdlAudioDevice(Token);
    ~SdlAudioDevice() override;

    VoiceId Start(const AudioClipPtr& clip, float offsetSeconds, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(bool paused) override;
    void Update() override;

    // For tests: voices still held and whether one is audible.
    size_t VoiceCount() const { return voices.size(); }
    bool IsVoicePlaying(VoiceId voice) const;

  private:
    using Samples = std::shared_ptr<const std::vector<uint8_t>>;
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        Samples bytes;
    };
    struct Voice {
        int channel;
        Mix_Chunk* chunk;  // a view into `bytes`, freed with the voice
        Samples bytes;
    };

    static constexpr int ChannelCount = 32;

    Samples Convert(const AudioClipPtr& clip);
    static void Limit(void* self, Uint8* stream, int length);
    void Release(VoiceId id);

    bool open = false;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Touched only on the mixer's thread once the device is open.
    std::optional<MixLimiter> limiter;
    std::unordered_map<const AudioClip*, Converted> converted;
    std::unordered_map<VoiceId, Voice> voices;
    std::vector<VoiceId> channelVoice;
    VoiceId nextVoice = 1;
};

}  // namespace engine
