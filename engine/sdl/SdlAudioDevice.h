#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixLimiter.h"
#include "engine/sdl/SdlSubsystem.h"

namespace engine {

// Sound output through SDL_mixer: each voice is one mixer channel playing the clip, converted once to the
// device's format and shared by every voice of that clip. The mixed sum goes through a limiter on the
// mixer's thread.
class SdlAudioDevice : public AudioDevice {
    struct Token {
        explicit Token() = default;
    };

  public:
    // The default output device; null (and a log line) when there is none, and the game plays silently.
    static std::unique_ptr<SdlAudioDevice> Open();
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

    SdlSubsystem audio{SDL_INIT_AUDIO};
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
