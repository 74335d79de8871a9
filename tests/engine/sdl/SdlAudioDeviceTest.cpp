/*
 * Plays generated clips on a real SDL audio device, first through the device's own voice handles
 * and then through a scene's audio source. Voices end as time passes, so tests that wait for an
 * end keep calling Update() until it shows.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/sdl/SdlAudioDevice.h"

namespace {

using namespace std::chrono_literals;

std::shared_ptr<engine::AudioClip> Tone(float seconds, int rate = 22050) {
    std::vector<float> samples(static_cast<size_t>(seconds * rate), 0.25f);
    return engine::AudioClip::FromFloat("tone", rate, 1, samples);
}

// SDL's "dummy" audio driver consumes samples in real time without a sound card.
class SdlAudioDeviceTest : public ::testing::Test {
  protected:
    // Has to be set before SetUp() opens the device, since SDL picks its driver when audio starts.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        device = engine::SdlAudioDevice::Open();
        ASSERT_TRUE(device);
    }
    template <class Pred>
    bool WaitFor(Pred pred) {
        // The ten seconds are a limit, not a delay: the loop returns as soon as the condition
        // holds.
        for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;) {
            device->Update();
            if (pred()) {
                return true;
            }
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    std::unique_ptr<engine::SdlAudioDevice> device;
};

TEST_F(SdlAudioDeviceTest, VoicesPlayStopAndAreReleasedWhenTheyEnd) {
    auto clip = Tone(0.05f);
    auto shortVoice = device->Start(clip, 0, false, 1);
    auto looping = device->Start(clip, 0, true, 0.5f);
    ASSERT_NE(shortVoice, engine::AudioDevice::NoVoice);
    ASSERT_NE(looping, engine::AudioDevice::NoVoice);
    EXPECT_TRUE(device->IsVoicePlaying(shortVoice));
    EXPECT_TRUE(WaitFor([&] { return !device->IsVoicePlaying(shortVoice); }));
    // Both voices share one clip, so the end of one must not stop the other.
    EXPECT_TRUE(device->IsVoicePlaying(looping));
    EXPECT_EQ(device->VoiceCount(), 1u);
    device->Stop(looping);
    device->Stop(looping);  // twice is harmless
    EXPECT_EQ(device->VoiceCount(), 0u);
}

TEST_F(SdlAudioDeviceTest, OffsetPastTheEndAndEmptyClips) {
    auto clip = Tone(0.05f);
    EXPECT_NE(device->Start(clip, 10.0f, false, 1), engine::AudioDevice::NoVoice);
    EXPECT_EQ(device->Start(Tone(0), 0, false, 1), engine::AudioDevice::NoVoice);
    EXPECT_EQ(device->Start(nullptr, 0, false, 1), engine::AudioDevice::NoVoice);
}

TEST_F(SdlAudioDeviceTest, MoreVoicesThanChannelsAreDroppedNotCrashed) {
    auto clip = Tone(1.0f);
    int started = 0;
    for (int i = 0; i < 40; ++i) {
        // The voices loop, so none can end and free a channel while the rest are being started.
        started += device->Start(clip, 0, true, 1) != engine::AudioDevice::NoVoice;
    }
    EXPECT_EQ(started, 32);
    EXPECT_EQ(device->VoiceCount(), 32u);
}

TEST_F(SdlAudioDeviceTest, SourcesPlayThroughTheDevice) {
    engine::Scene scene;
    // Taken before the move, which leaves the fixture's pointer empty; from then on the audio
    // system owns the device.
    auto* raw = device.get();
    scene.Service<engine::AudioSystem>().SetDevice(std::move(device));
    auto& source = scene.CreateObject("sound_word-correct").AddComponent<engine::AudioSource>();
    source.SetClip(Tone(0.5f, 44100));
    source.Play();
    EXPECT_EQ(raw->VoiceCount(), 1u);
    source.Stop();
    // The voice count is checked after a frame has run, not straight after Stop().
    scene.Frame(0.016f);
    EXPECT_EQ(raw->VoiceCount(), 0u);
}

}  // namespace
