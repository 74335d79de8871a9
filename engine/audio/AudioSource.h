#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// Plays one clip on its object. Playback time runs on the game clock (advanced by the scene's AudioSystem),
// so IsPlaying() is the same with or without a sound card. A source that is disabled or destroyed stops.
class AudioSource : public Component {
  public:
    void SetClip(AudioClipPtr value);
    const AudioClipPtr& Clip() const { return clip; }
    void SetLoop(bool value);
    bool Loop() const { return loop; }
    // 0..1.
    void SetVolume(float value);
    float Volume() const { return volume; }
    // Seconds into the clip; moving it while playing continues from the new point.
    void SetPlaybackPosition(float seconds);
    float PlaybackPosition() const { return position; }

    // Starts from the playback position (a source that is already playing starts over from the beginning).
    void Play();
    // Starts after `seconds` of game time; the source counts as playing while it waits.
    void PlayDelayed(float seconds);
    // Ends playback (or the wait) and rewinds to the start.
    void Stop();
    bool IsPlaying() const { return state != State::Stopped; }
    // Waiting out a PlayDelayed delay.
    bool IsWaiting() const { return state == State::Waiting; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioSystem;
    enum class State { Stopped, Waiting, Playing };

    // Called once per frame with the frame's real duration.
    void Advance(float seconds);
    void StartVoice();
    void StopVoice();
    AudioDevice* Device() const;

    AudioClipPtr clip;
    bool loop = false;
    float volume = 1;
    float position = 0;
    float delayLeft = 0;
    State state = State::Stopped;
    // The frame Play() was called in. Until that frame's clock tick has passed, its time was spent before the
    // sound began (a Play() from an Update), so that tick does not count.
    int startFrame = -1;
    AudioSystem* system = nullptr;  // set while enabled
    AudioDevice::VoiceId voice = AudioDevice::NoVoice;
};

}  // namespace engine
