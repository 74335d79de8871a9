#pragma once

#include <memory>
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

    // Null: no output; sources keep time silently.
    void SetDevice(std::unique_ptr<AudioDevice> value);
    AudioDevice* Device() const { return device.get(); }
    void SetPaused(bool paused);

    void Tick(FramePhase phase) override;

  private:
    friend class AudioSource;
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);

    Scene& scene;
    std::unique_ptr<AudioDevice> device;
    std::vector<AudioSource*> sources;
};

}  // namespace engine
