#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"

namespace engine {

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> value) {
    // Voices on the old device are gone with it; sources go on keeping time.
    for (AudioSource* source : sources) {
        source->voice = AudioDevice::NoVoice;
    }
    device = std::move(value);
}

void AudioSystem::SetPaused(bool paused) {
    if (device) {
        device->SetPaused(paused);
    }
}

void AudioSystem::Prepare(std::vector<AudioClipPtr> clips) {
    if (!device) {
        return;
    }
    preparers.emplace_back([clips = std::move(clips)](const std::stop_token& stop) {
        for (const AudioClipPtr& clip : clips) {
            if (stop.stop_requested()) {
                return;
            }
            clip->Prepare();
        }
    });
}

void AudioSystem::Tick(FramePhase phase) {
    if (phase != FramePhase::AfterUpdate) {
        return;
    }
    // Real time of the frame: a slowed-down game does not slow its sounds.
    const float seconds = scene.GetTime().UnscaledDeltaTime();
    for (AudioSource* source : sources) {
        source->Advance(seconds);
    }
    if (device) {
        device->Update();
    }
}

void AudioSystem::Register(AudioSource& source) {
    if (std::find(sources.begin(), sources.end(), &source) == sources.end()) {
        sources.push_back(&source);
    }
}

void AudioSystem::Unregister(AudioSource& source) {
    std::erase(sources, &source);
}

}  // namespace engine
