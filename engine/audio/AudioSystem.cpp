/*
 * Keeps a scene's sounds in step with game frames, whether or not there is an output device.
 * Registered sources are advanced on each after-update tick, and those already playing when a
 * device arrives wait in a list until their clips are rendered. Clip rendering is held back until
 * a device exists, then goes to worker threads or, without threads, to the tick.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Threads.h"

namespace engine {

AudioSystem::~AudioSystem() {
    // Set before joining, or each join would wait for its thread's whole list.
    stopPreparing = true;
    for (std::thread& preparer : preparers) {
        preparer.join();
    }
}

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
    if (!awaitingDevice.empty()) {
        // The device is set by now, so Prepare renders these clips rather than queueing them
        // again.
        Prepare(std::exchange(awaitingDevice, {}));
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
        awaitingDevice.insert(awaitingDevice.end(), clips.begin(), clips.end());
        return;
    }
    if constexpr (!HasThreads) {
        unprepared.insert(unprepared.end(), clips.begin(), clips.end());
        return;
    }
    // Every call starts its own thread, kept until the destructor joins it; clips from separate
    // calls may render at the same time.
    preparers.emplace_back([this, clips = std::move(clips)] {
        for (const AudioClipPtr& clip : clips) {
            if (stopPreparing) {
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
            // Not rendered yet: the source stays listed and is tried again next tick, so the frame
            // never waits here.
            if (!source->clip || !source->clip->Prepared()) {
                return false;
            }
            source->StartVoice();
            return true;
        });
        device->Update();
    }
    if (!unprepared.empty()) {
        // Three queued clips take three ticks.
        unprepared.front()->Prepare();
        unprepared.pop_front();
    }
}

double AudioSystem::SecondsUntilWork() const {
    // Zero while clips are queued, since only further ticks shorten the queue.
    return unprepared.empty() ? SceneSystem::SecondsUntilWork() : 0.0;
}

void AudioSystem::Register(AudioSource& source) {
    // A source listed twice would be advanced twice a frame.
    if (std::find(sources.begin(), sources.end(), &source) == sources.end()) {
        sources.push_back(&source);
    }
}

void AudioSystem::Unregister(AudioSource& source) {
    std::erase(sources, &source);
    // Tick dereferences both lists, so a source must leave both before it goes.
    std::erase(resuming, &source);
}

}  // namespace engine
