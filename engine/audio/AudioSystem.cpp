#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"

namespace engine {

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> value) {
    // Voices on the old device are gone with it; sources go on keeping time.
    for (AudioSource* source : sources) {
        source->voice = AudioDevice::NoVoice;
    }
    device = std::move(value);
    resuming.clear();
    if (!device) {
        return;
    }
    if (paused) {
        device->SetPaused(true);
    }
    // A device that arrives while sounds play (one opened in the background) takes them up where they
    // are, each once its clip is rendered.
    for (AudioSource* source : sources) {
        if (source->state == AudioSource::State::Playing) {
            resuming.push_back(source);
        }
    }
    if (!unprepared.empty()) {
        Prepare(std::exchange(unprepared, {}));
    }
}

void AudioSystem::SetPaused(bool value) {
    paused = value;
    if (device) {
        device->SetPaused(paused);
    }
}

void AudioSystem::Prepare(std::vector<AudioClipPtr> clips) {
    if (!device) {
        unprepared.insert(unprepared.end(), clips.begin(), clips.end());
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
        std::erase_if(resuming, [](AudioSource* source) {
            if (source->state != AudioSource::State::Playing || source->voice != AudioDevice::NoVoice) {
                return true;
            }
            if (!source->clip || !source->clip->Prepared()) {
                return false;
            }
            source->StartVoice();
            return true;
        });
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
    std::erase(resuming, &source);
}

}  // namespace engine
