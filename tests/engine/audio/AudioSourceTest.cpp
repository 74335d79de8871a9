/*
 * Checks how audio sources keep time, and what they ask of an output device. Sources live in a
 * scene whose frames are stepped by hand, so playback moves on by exact amounts without real sound
 * or waiting. The first fixture starts without a device, where playing is only bookkeeping; the
 * second installs a RecordingDevice before each test, and the voices it logs show when a sound was
 * started, from where and whether it was stopped. Clips that count or log their renders show when,
 * and on which thread, samples are made.
 */
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

using engine::AudioClip;
using engine::AudioDevice;
using engine::AudioSource;
using engine::AudioSystem;

// Seconds per frame. The tests' times are multiples of it, so they fall on whole frames.
constexpr float Frame = 0.01f;

// At the default rate a sample lasts a millisecond: 0.2 s makes 200 samples, and 0 s makes an
// empty clip.
std::shared_ptr<AudioClip> Clip(float seconds, int rate = 1000) {
    return std::make_shared<AudioClip>("tone", rate, 1,
                                       std::vector<int16_t>(static_cast<size_t>(seconds * rate), 100));
}

// A clip rendered on demand that counts its renders.
std::shared_ptr<AudioClip> OnDemandClip(float seconds, int& renders, int rate = 1000) {
    const auto frames = static_cast<size_t>(seconds * rate);
    // The counter is captured by reference, so it has to outlive any render of the clip.
    return std::make_shared<AudioClip>("tone", rate, 1, frames, [frames, &renders] {
        ++renders;
        return std::vector<float>(frames, 0.1f);
    });
}

// Records what the sources ask of an output device.
class RecordingDevice : public AudioDevice {
  public:
    // What one Start call asked for. Entries stay in the list after Stop, so a test can look back
    // at earlier voices.
    struct Voice {
        float offset;
        bool loop;
        float volume;
        bool stopped = false;
        int startFrame;
        bool clipRendered;
    };
    VoiceId Start(const engine::AudioClipPtr& clip, float offset, bool loop, float volume) override {
        // Whether the clip is rendered is noted at the moment of the call, as a later look could
        // hide a clip handed over too early.
        voices.push_back({offset, loop, volume, false, frame, clip->Prepared()});
        // Ids are the 1-based place in the list, which is why the calls below look up v - 1. An id
        // that was never given out makes at() throw.
        return static_cast<VoiceId>(voices.size());
    }
    void Stop(VoiceId v) override { voices.at(v - 1).stopped = true; }
    void SetVolume(VoiceId v, float volume) override { voices.at(v - 1).volume = volume; }
    void SetPaused(bool value) override { paused = value; }
    void Update() override { ++frame; }

    std::vector<Voice> voices;
    bool paused = false;
    int frame = 0;
};

class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSource& NewSource(std::shared_ptr<AudioClip> clip) {
        auto& source = scene.CreateObject("sound").AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }
    // Frames until game time has moved on by `seconds` (within half a frame).
    void Run(float seconds) {
        // Adding a half rounds to the nearest frame. Without it, a quotient such as 0.19 / 0.01
        // that lands just under 19 would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5f); ++i) {
            scene.Frame(Frame);
        }
    }

    engine::Scene scene;
};

// The clip is 20 frames long: it still plays after 19 and has ended after 21, with its position
// back at 0.
TEST_F(AudioSourceTest, OneShotStopsOnceItsLengthOfGameTimeHasPassed) {
    AudioSource& source = NewSource(Clip(0.2f));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Run(0.19f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackPosition(), 0.19f, 1e-4);
    Run(0.02f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackPosition(), 0.0f);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWraps) {
    AudioSource& source = NewSource(Clip(0.2f));
    source.SetLoop(true);
    source.Play();
    Run(1.05f);
    EXPECT_TRUE(source.IsPlaying());
    // 1.05 s is five rounds of 0.2 s and 0.05 s of the sixth.
    EXPECT_NEAR(source.PlaybackPosition(), 0.05f, 1e-3);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, DelayedPlayWaitsThenStarts) {
    AudioSource& source = NewSource(Clip(0.2f));
    source.PlayDelayed(0.3f);
    // Waiting counts as playing, so whoever prunes finished sounds does not throw it away.
    EXPECT_TRUE(source.IsPlaying());
    Run(0.29f);
    EXPECT_TRUE(source.IsWaiting());
    EXPECT_EQ(source.PlaybackPosition(), 0.0f);
    // 0.35 s in all, so 0.05 s of the clip has been heard after the 0.3 s delay. The next run
    // reaches 0.52 s, past the end at 0.5 s.
    Run(0.06f);
    EXPECT_FALSE(source.IsWaiting());
    EXPECT_NEAR(source.PlaybackPosition(), 0.05f, 1e-3);
    Run(0.17f);
    EXPECT_FALSE(source.IsPlaying());
}

// Starts its source from inside a frame, before the audio clock ticks.
class PlaysInUpdate : public engine::Component {
  protected:
    void Update() override {
        if (auto* source = GetComponent<AudioSource>(); source && !source->IsPlaying()) {
            source->Play();
        }
    }
};

TEST_F(AudioSourceTest, FrameTimeBeforePlayDoesNotCount) {
    AudioSource& between = NewSource(Clip(1));
    between.Play();  // between frames: the whole next frame is heard
    AudioSource& inside = NewSource(Clip(1));
    // This source is started by its component during the frame, so that frame adds nothing to its
    // position and the next one counts in full.
    inside.GetGameObject().AddComponent<PlaysInUpdate>();
    scene.Frame(Frame);
    EXPECT_NEAR(between.PlaybackPosition(), Frame, 1e-6);
    EXPECT_TRUE(inside.IsPlaying());
    EXPECT_EQ(inside.PlaybackPosition(), 0.0f);
    scene.Frame(Frame);
    EXPECT_NEAR(inside.PlaybackPosition(), Frame, 1e-6);
}

// With a time scale of 0, scaled game time stands still, yet the 0.2 s clip is over after 0.25 s.
TEST_F(AudioSourceTest, TimeScaleDoesNotSlowSound) {
    scene.GetTime().SetTimeScale(0);
    AudioSource& source = NewSource(Clip(0.2f));
    source.Play();
    Run(0.25f);
    EXPECT_FALSE(source.IsPlaying());
}

// Three plays that must not start: no clip, a clip without samples, and an inactive object. Only
// the last is checked for a warning.
TEST_F(AudioSourceTest, NothingToPlay) {
    engine::Log::SetEchoToStderr(false);
    engine::LogCapture log;
    AudioSource& empty = NewSource(nullptr);
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());
    AudioSource& silent = NewSource(Clip(0));
    silent.Play();
    EXPECT_FALSE(silent.IsPlaying());

    AudioSource& disabled = NewSource(Clip(0.2f));
    disabled.GetGameObject().SetActive(false);
    disabled.Play();
    EXPECT_FALSE(disabled.IsPlaying());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "disabled audio source"));
}

TEST_F(AudioSourceTest, WithoutADeviceNoClipIsEverRendered) {
    int renders = 0;
    auto clip = OnDemandClip(0.2f, renders);
    // Preparing without a device must not render either. The source still ends on time, as the
    // clip is given its frame count up front: 200 frames at 1000 a second.
    scene.Service<AudioSystem>().Prepare({clip});
    AudioSource& source = NewSource(clip);
    source.Play();
    Run(0.1f);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.15f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(renders, 0);
}

// A device opened in the background arrives while sounds play: they are heard from where they are, once
// their clips are rendered (off the game thread, as asked before it came), and a pause asked for meanwhile
// holds.
TEST_F(AudioSourceTest, ADeviceThatArrivesLateTakesUpWhatPlays) {
    int renders = 0;
    auto music = OnDemandClip(1, renders);
    scene.Service<AudioSystem>().Prepare({music});
    AudioSource& loop = NewSource(music);
    loop.SetLoop(true);
    loop.Play();
    AudioSource& ended = NewSource(Clip(0.05f));
    ended.Play();
    Run(0.3f);
    scene.Service<AudioSystem>().SetPaused(true);
    EXPECT_EQ(renders, 0) << "nothing rendered without a device";
    auto arriving = std::make_unique<RecordingDevice>();
    // Taken before ownership moves to the audio system, so the test can still read what the device
    // records.
    RecordingDevice& device = *arriving;
    scene.Service<AudioSystem>().SetDevice(std::move(arriving));
    EXPECT_TRUE(device.paused);
    music->Prepare();  // waits for the background render
    scene.Frame(Frame);
    ASSERT_EQ(device.voices.size(), 1u) << "the looping one only: the short one has ended";
    EXPECT_TRUE(device.voices[0].loop);
    // 30 frames before the device came and the one just run make 0.31 s: the position moves on
    // even while the system is paused.
    EXPECT_NEAR(device.voices[0].offset, 0.31f, 1e-3);
    EXPECT_TRUE(device.voices[0].clipRendered);
    scene.Frame(Frame);
    EXPECT_EQ(device.voices.size(), 1u) << "taken up once";
}

// Has the device in place before any source plays, so voices start with the sources. The system
// owns the device; the raw pointer is only for reading its records.
class AudioSourceDeviceTest : public AudioSourceTest {
  protected:
    void SetUp() override {
        auto d = std::make_unique<RecordingDevice>();
        device = d.get();
        scene.Service<AudioSystem>().SetDevice(std::move(d));
    }
    RecordingDevice* device = nullptr;
};

TEST_F(AudioSourceDeviceTest, DeviceVoicesFollowTheClock) {
    AudioSource& source = NewSource(Clip(0.2f));
    source.SetVolume(0.5f);
    source.Play();
    ASSERT_EQ(device->voices.size(), 1u);
    EXPECT_EQ(device->voices[0].offset, 0.0f);
    EXPECT_FALSE(device->voices[0].loop);
    EXPECT_EQ(device->voices[0].volume, 0.5f);
    // A volume above 1 reaches the device as 1, and the voice already playing is changed rather
    // than started anew.
    source.SetVolume(2);
    EXPECT_EQ(device->voices[0].volume, 1.0f);
    Run(0.25f);
    EXPECT_TRUE(device->voices[0].stopped);
}

TEST_F(AudioSourceDeviceTest, DelayedVoiceStartsOnTheFrameTheDelayEnds) {
    AudioSource& source = NewSource(Clip(0.2f));
    source.PlayDelayed(0.1f);
    Run(0.09f);
    EXPECT_TRUE(device->voices.empty());
    // The delay ends on frame 10 of the 11 run by now. The offset must be near 0, so a voice
    // started with 0.01 s already gone would fail.
    Run(0.02f);
    ASSERT_EQ(device->voices.size(), 1u);
    EXPECT_NEAR(device->voices[0].offset, 0.0f, 1e-3);
}

TEST_F(AudioSourceDeviceTest, SeekingOrChangingLoopRestartsTheVoice) {
    AudioSource& source = NewSource(Clip(1));
    source.Play();
    source.SetPlaybackPosition(0.5f);
    source.SetLoop(true);
    // One voice each for the play, the seek and the loop change: the device interface has no call
    // to move or loop a running voice, so the old one is stopped and another started.
    ASSERT_EQ(device->voices.size(), 3u);
    EXPECT_TRUE(device->voices[0].stopped);
    EXPECT_TRUE(device->voices[1].stopped);
    EXPECT_EQ(device->voices[1].offset, 0.5f);
    EXPECT_TRUE(device->voices[2].loop);
    EXPECT_FALSE(device->voices[2].stopped);
}

TEST_F(AudioSourceDeviceTest, DisablingOrDestroyingStops) {
    AudioSource& a = NewSource(Clip(1));
    AudioSource& b = NewSource(Clip(1));
    a.Play();
    b.Play();
    a.GetGameObject().SetActive(false);
    EXPECT_FALSE(a.IsPlaying());
    scene.Destroy(&b.GetGameObject());
    // The destroyed object's voice is checked after a frame, whereas switching an object off stops
    // its source at once.
    scene.Frame(Frame);
    ASSERT_EQ(device->voices.size(), 2u);
    EXPECT_TRUE(device->voices[0].stopped);
    EXPECT_TRUE(device->voices[1].stopped);
}

TEST_F(AudioSourceDeviceTest, PauseReachesTheDevice) {
    scene.Service<AudioSystem>().SetPaused(true);
    EXPECT_TRUE(device->paused);
    scene.Service<AudioSystem>().SetPaused(false);
    EXPECT_FALSE(device->paused);
}

// The mixer must never render, so a clip reaches the device ready, however early it is played.
TEST_F(AudioSourceDeviceTest, ADeviceIsOnlyHandedRenderedClips) {
    int renders = 0;
    AudioSource& source = NewSource(OnDemandClip(0.2f, renders));
    // The delay ends within the run and starts the first voice; the direct Play starts the second.
    // Both use the samples of a single render.
    source.PlayDelayed(0.05f);
    Run(0.1f);
    source.Play();
    ASSERT_EQ(device->voices.size(), 2u);
    EXPECT_TRUE(device->voices[0].clipRendered);
    EXPECT_TRUE(device->voices[1].clipRendered);
    EXPECT_EQ(renders, 1);
}

TEST_F(AudioSourceDeviceTest, PreparedClipsRenderInOrderOffTheGameThread) {
    std::mutex lock;
    std::vector<std::string> order;
    std::vector<std::thread::id> threads;
    std::promise<void> done;
    auto clip = [&](std::string name, bool last) {
        return std::make_shared<AudioClip>(name, 1000, 1, 10, [&, name, last] {
            {
                std::lock_guard guard(lock);
                order.push_back(name);
                threads.push_back(std::this_thread::get_id());
            }
            // Only the last clip fulfils the promise, because setting its value twice would throw.
            // This happens inside the render, before its samples are returned.
            if (last) {
                done.set_value();
            }
            return std::vector<float>(10, 0.1f);
        });
    };
    auto first = clip("first", false);
    auto second = clip("second", true);
    scene.Service<AudioSystem>().Prepare({first, second});
    done.get_future().wait();
    // Waits for the render in hand to return, so nothing of this test is in use once it ends.
    second->Prepare();
    std::lock_guard guard(lock);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    for (std::thread::id id : threads) {
        // The renders may run on any thread but the one running the test, which stands for the
        // game thread.
        EXPECT_NE(id, std::this_thread::get_id());
    }
    EXPECT_TRUE(first->Prepared());
}

}  // namespace
