#pragma once

#include <memory>
#include <unordered_map>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Sound through the page's Web Audio context: each clip goes to the browser once as an audio buffer, each
// voice is a buffer source through a gain node. Browsers keep a page silent until the player first touches
// it, so the context starts on the first press or key; sounds before that keep time silently, as the
// engine's sources do without a device.
class WebAudioDevice : public AudioDevice {
  public:
    // Null when the browser has no Web Audio.
    static std::unique_ptr<WebAudioDevice> Open();
    ~WebAudioDevice() override;

    VoiceId Start(const AudioClipPtr& clip, float offsetSeconds, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(bool paused) override;
    // Lets the browser drop the buffers of clips nobody holds any more.
    void Update() override;

    WebAudioDevice() = default;

  private:
    struct Uploaded {
        std::weak_ptr<const AudioClip> clip;
        int buffer;
    };
    int BufferFor(const AudioClipPtr& clip);

    std::unordered_map<const AudioClip*, Uploaded> uploaded;
    VoiceId nextVoice = 1;
};

}  // namespace engine
