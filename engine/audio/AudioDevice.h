#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

// A sound output. The engine keeps time on the game clock either way; a device only makes it audible.
// Backends (the SDL mixer) implement it; without one, sources play silently with the same timing.
class AudioDevice {
  public:
    using VoiceId = uint32_t;  // 0: no voice
    static constexpr VoiceId NoVoice = 0;

    virtual ~AudioDevice() = default;

    // Starts the clip `offsetSeconds` in. A looping voice that starts part-way loops back to that point.
    // Returns NoVoice when nothing could be started (the source then keeps time silently).
    virtual VoiceId Start(const AudioClipPtr& clip, float offsetSeconds, bool loop, float volume) = 0;
    // Stopping a voice that has already ended, or NoVoice, does nothing.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // The whole output, while the application is in the background.
    virtual void SetPaused(bool paused) = 0;
    // Once per frame: lets the device release what ended voices held.
    virtual void Update() {}
};

}  // namespace engine
