#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/SceneSystem.h"

namespace engine {

class AudioSource;
class Scene;

// The scene's audio service: advances every enabled source's clock once per frame (so whether a source is
// playing depends only on game time, never on a sound card), and holds the output device when there is one.
class AudioSystem : public SceneSystem {
  public:
    explicit AudioSystem(Scene& scene) : scene(scene) {}
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Null: no output; sources keep time silently. Sources playing when a device arrives are heard from
    // where they are.
    void SetDevice(std::unique_ptr<AudioDevice> value);
    AudioDevice* Device() const { return device.get(); }
    void SetPaused(bool paused);
    // Renders clips made on demand ahead of their first use, in order, on a thread of their own, so that
    // starting one later costs the game nothing; where there are no threads, one clip a frame on the main
    // thread. Without a device nothing is rendered: no source reads samples then, and the clips wait for a
    // device to arrive.
    void Prepare(std::vector<AudioClipPtr> clips);

    void Tick(FramePhase phase) override;
    double SecondsUntilWork() const override;

  private:
    friend class AudioSource;
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);

    Scene& scene;
    std::unique_ptr<AudioDevice> device;
    std::vector<AudioSource*> sources;
    std::vector<AudioSource*> resuming;        // playing when the device arrived, not heard yet
    std::vector<AudioClipPtr> awaitingDevice;  // asked for before there was a device
    // Without threads: the clips still to render, one a frame.
    std::deque<AudioClipPtr> unprepared;
    bool paused = false;
    // Last, so they stop (after the clip in hand) and are joined before anything else goes.
    std::atomic<bool> stopPreparing{false};
    std::vector<std::thread> preparers;
};

}  // namespace engine
