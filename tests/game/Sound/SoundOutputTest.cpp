#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/testing/TempDirectory.h"
#include "scene/SoundScene.h"

namespace {

using namespace std::chrono_literals;
using Ferlo::SoundsManager;

constexpr int Rate = 48000;  // the rate the device asks for
constexpr int Channels = 2;

float Decibels(float level) {
    return 20 * std::log10(std::max(level, 1e-9f));
}

// The game's own sounds, mixed by the real device into a file by SDL's "disk" driver, which writes what a
// sound card would be given.
class SoundOutputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        device = engine::SdlAudioDevice::Open();
        ASSERT_TRUE(device) << "SDL's disk audio driver is missing";
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        engine::Log::SetEchoToStderr(true);
    }
    // Closes the device, so every sample it mixed is in the file, and reads them.
    // The device mixes in floats, interleaved stereo at 48 kHz.
    std::vector<float> Output() {
        device.reset();
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::copy(bytes.begin(), bytes.begin() + std::ptrdiff_t(samples.size() * sizeof(float)),
                  reinterpret_cast<char*>(samples.data()));
        return samples;
    }

    engine::TempDirectory directory;
    std::filesystem::path file = directory.Path() / "mix.raw";
    std::unique_ptr<engine::SdlAudioDevice> device;
};

// The heaviest moment of a level: the music, and every effect of the game at once on top of it (the last
// word found while its letters sound, the coins, the win, a hint), some twice. The mix keeps a decibel of
// headroom, clips nowhere, and once the effects are over the music is heard at its own level.
TEST_F(SoundOutputTest, EveryEffectAtOnceOverTheMusicNeitherClipsNorDrownsIt) {
    const std::vector<SoundsManager::SoundData> table = scene::SoundTable();
    float longestEffect = 0;
    for (const SoundsManager::SoundData& sound : table) {
        if (sound.effectType == SoundsManager::EffectType::MusicEffect) {
            ASSERT_NE(device->Start(sound.audioMedia, 0, true, sound.clipVolume),
                      engine::AudioDevice::NoVoice);
        }
    }
    for (int round = 0; round < 2; ++round) {
        for (const SoundsManager::SoundData& sound : table) {
            if (sound.effectType == SoundsManager::EffectType::SoundEffect) {
                device->Start(sound.audioMedia, 0, false, sound.clipVolume);
                longestEffect = std::max(longestEffect, sound.audioMedia->Length());
            }
        }
    }
    const float musicFrom = longestEffect + 0.3f;
    std::this_thread::sleep_for(std::chrono::duration<float>(musicFrom + 0.6f));
    const std::vector<float> mix = Output();
    ASSERT_GT(mix.size(), size_t((musicFrom + 0.5f) * Rate * Channels)) << "too little was mixed";

    float peak = 0;
    size_t clipped = 0;
    for (const float s : mix) {
        peak = std::max(peak, std::abs(s));
        clipped += std::abs(s) >= 1 ? 1 : 0;
    }
    EXPECT_LE(Decibels(peak), -1.0f);
    EXPECT_EQ(clipped, 0u);
    // The loud part was loud: limited, not turned down wholesale.
    EXPECT_GT(Decibels(peak), -4.0f);

    double energy = 0;
    const auto from = size_t(musicFrom * Rate * Channels);
    const auto to = size_t((musicFrom + 0.5f) * Rate * Channels);
    for (size_t i = from; i < to; ++i) {
        energy += double(mix[i]) * double(mix[i]);
    }
    const float musicRms = float(std::sqrt(energy / double(to - from)));
    EXPECT_GT(Decibels(musicRms), -36.0f) << "the music alone";
    std::cout << "peak " << Decibels(peak) << " dBFS, music alone " << Decibels(musicRms) << " dBFS RMS\n";
}

}  // namespace
