/*
 * Keeps the playback state and position of a clip and mirrors them in a device voice when there is
 * one. OnEnable fetches the AudioSystem and registers; from then on Advance moves the position
 * frame by frame, and nothing is read back from the device. Changes of loop or position replace
 * the voice with one started at the current position, while volume is passed on in place.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

void AudioSource::SetClip(AudioClipPtr value) {
    // Stopping first keeps the old clip's voice and position from carrying over, and ensures that
    // clip is not replaced while Advance still counts against it.
    Stop();
    clip = std::move(value);
}

void AudioSource::SetLoop(bool value) {
    if (loop == value) {
        return;
    }
    loop = value;
    // The device voice was started with the old setting.
    if (state == State::Playing) {
        StopVoice();
        StartVoice();
    }
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    if (AudioDevice* device = Device(); device && voice != AudioDevice::NoVoice) {
        device->SetVolume(voice, volume);
    }
}

void AudioSource::SetPlaybackPosition(float seconds) {
    const float length = clip ? clip->Length() : 0.0f;
    // Without a clip the length is 0, so the position is too. In the waiting state the value is
    // only stored; the voice picks it up when the delay ends.
    position = std::clamp(seconds, 0.0f, length);
    if (state == State::Playing) {
        StopVoice();
        StartVoice();
    }
}

void AudioSource::Play() {
    if (!system) {
        Log::Warning("[AudioSource] Cannot play a disabled audio source on " + GetGameObject().Name());
        return;
    }
    if (!clip || clip->FrameCount() == 0) {
        return;
    }
    // Only a stopped source keeps its position, which is how SetPlaybackPosition before Play takes
    // effect. A waiting source drops its delay and starts now, at 0.
    if (state != State::Stopped) {
        StopVoice();
        position = 0;
    }
    state = State::Playing;
    startFrame = GetTime().FrameCount();
    StartVoice();
}

void AudioSource::PlayDelayed(float seconds) {
    if (seconds <= 0) {
        Play();
        return;
    }
    if (!system) {
        Log::Warning("[AudioSource] Cannot play a disabled audio source on " + GetGameObject().Name());
        return;
    }
    if (!clip || clip->FrameCount() == 0) {
        return;
    }
    StopVoice();
    if (state != State::Stopped) {
        position = 0;
    }
    state = State::Waiting;
    delayLeft = seconds;
    startFrame = GetTime().FrameCount();
}

void AudioSource::Stop() {
    StopVoice();
    state = State::Stopped;
    position = 0;
    delayLeft = 0;
}

void AudioSource::OnEnable() {
    system = &GetScene().Service<AudioSystem>();
    system->Register(*this);
}

void AudioSource::OnDisable() {
    // Has to come before system is cleared, since StopVoice reaches the device through it.
    Stop();
    if (system) {
        system->Unregister(*this);
        system = nullptr;
    }
}

void AudioSource::Advance(float seconds) {
    if (state == State::Stopped) {
        return;
    }
    if (startFrame == GetTime().FrameCount()) {
        return;
    }
    if (state == State::Waiting) {
        // With 0.25 s left and a frame of 0.5 s, delayLeft becomes -0.25 and the remaining 0.25 s
        // are added to the position below.
        delayLeft -= seconds;
        if (delayLeft > 0) {
            return;
        }
        // What the frame ran past the end of the delay already belongs to the sound.
        seconds = -delayLeft;
        delayLeft = 0;
        state = State::Playing;
        StartVoice();
    }
    // The clip cannot be null here: both play methods refuse a missing clip, and SetClip stops the
    // source before swapping.
    const float length = clip->Length();
    position += seconds;
    if (position < length) {
        return;
    }
    if (loop) {
        // The remainder also covers a frame longer than the clip: position 5 in a clip of 2 s
        // becomes 1.
        position = std::fmod(position, length);
    } else {
        Stop();
    }
}

void AudioSource::StartVoice() {
    if (AudioDevice* device = Device()) {
        // Rendered here on the game's thread if it has not been, so no device ever renders while mixing.
        clip->Prepare();
        // Overwrites the voice id, so callers must have stopped the previous voice or it could no
        // longer be reached.
        voice = device->Start(clip, position, loop, volume);
    }
}

void AudioSource::StopVoice() {
    if (AudioDevice* device = Device(); device && voice != AudioDevice::NoVoice) {
        device->Stop(voice);
    }
    voice = AudioDevice::NoVoice;
}

AudioDevice* AudioSource::Device() const {
    return system ? system->Device() : nullptr;
}

}  // namespace engine
