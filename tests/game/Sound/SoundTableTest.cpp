/*
 * Checks the game's real sound table as data: each id the game asks for is there once, with a
 * usable length, volume and peak, and the music is the one entry that begins by itself. The sample
 * tests read the clips' 16-bit values directly to judge loudness, the loop point and pitch. The
 * last test builds the manager through the scene's own function and confirms that the table's
 * music really starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "SoundFixture.h"
#include "scene/SoundScene.h"

namespace {

using namespace sound_test;
using testing::ElementsAre;

// Every id the game asks for.
std::vector<std::string> GameSoundIds() {
    // Ends with "select1" up to and including the id for MaxSelectedLetters, so raising that limit
    // makes these tests demand more tones.
    std::vector<std::string> ids = {
        "word-correct", "word-already-found", "word-extra", "word-invalid",
        "hint-used",    "coins-awarded",      "win",        scene::ButtonClickSound};
    for (int count = 1; count <= scene::MaxSelectedLetters; ++count) {
        ids.push_back("select" + std::to_string(count));
    }
    return ids;
}

class SoundTableTest : public SoundFixture {
  protected:
    static const std::vector<SoundsManager::SoundData>& Table() {
        // The static table is built once and shared by the tests, so the pointers Find returns
        // stay valid between them.
        static const std::vector<SoundsManager::SoundData> table = scene::SoundTable();
        return table;
    }
    static const SoundsManager::SoundData* Find(const std::string& id) {
        for (const auto& data : Table()) {
            if (data.id == id) {
                return &data;
            }
        }
        return nullptr;
    }
};

TEST_F(SoundTableTest, HoldsEverySoundTheGamePlaysOnceEach) {
    std::set<std::string> seen;
    for (const auto& data : Table()) {
        // insert reports false in its second value when the id is already in the set.
        EXPECT_TRUE(seen.insert(data.id).second) << "twice: " << data.id;
    }
    for (const std::string& id : GameSoundIds()) {
        const SoundsManager::SoundData* data = Find(id);
        // A fatal check, because the lines below read through the pointer.
        ASSERT_NE(data, nullptr) << id;
        EXPECT_EQ(data->effectType, EffectType::SoundEffect) << id;
        EXPECT_FALSE(data->playAndLoopOnBegin) << id;
        ASSERT_NE(data->audioMedia, nullptr) << id;
        // Short enough never to pile up while a player forms words quickly.
        EXPECT_GT(data->audioMedia->Length(), 0.05f) << id;
        EXPECT_LE(data->audioMedia->Length(), 2.0f) << id;
        EXPECT_GT(data->clipVolume, 0) << id;
        EXPECT_LE(data->clipVolume, 1) << id;
    }
}

TEST_F(SoundTableTest, TheMusicIsTheOnlyLoopThatStartsByItself) {
    std::vector<std::string> loops;
    for (const auto& data : Table()) {
        if (data.playAndLoopOnBegin) {
            loops.push_back(data.id);
        }
    }
    // The exact list also rules out a table without music before the next lines use what Find
    // returns.
    ASSERT_THAT(loops, ElementsAre("music"));
    EXPECT_EQ(Find("music")->effectType, EffectType::MusicEffect);
    EXPECT_GE(Find("music")->audioMedia->Length(), 8.0f);
}

TEST_F(SoundTableTest, ClipsAreAudibleAndNeverClip) {
    for (const auto& data : Table()) {
        const auto& samples = data.audioMedia->Samples();
        int peak = 0;
        for (int16_t s : samples) {
            // Widening to int first matters for -32768, whose absolute value does not fit in 16
            // bits.
            peak = std::max(peak, std::abs(int(s)));
        }
        EXPECT_GT(peak, 3000) << data.id;
        // The limit works out at about 29817.97, so a peak of 29817 passes and 29818 fails.
        EXPECT_LE(peak, 0.91 * 32767) << data.id;
    }
}

TEST_F(SoundTableTest, TheMusicLoopsWithoutASeam) {
    const auto& samples = Find("music")->audioMedia->Samples();
    ASSERT_GT(samples.size(), 2u);
    int largestStep = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    }
    // When the loop wraps, the last sample is followed by the first. That jump may be no larger
    // than the largest one between neighbours inside the clip.
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
    // A seam would also show as silence at the start: the last chord's tail carries over it.
    EXPECT_GT(std::abs(int(samples[100])), 0);
}

TEST_F(SoundTableTest, TheSelectionTonesRiseWithEachLetter) {
    // Zero crossings of the first 50 ms grow with the pitch.
    auto crossings = [](const engine::AudioClip& clip) {
        const auto& s = clip.Samples();
        // A twentieth of the sample rate is the number of samples in 50 ms, for example 2205 at
        // 44100 Hz. A shorter clip is read to its end.
        const size_t end = std::min(s.size(), size_t(clip.SampleRate() / 20));
        int count = 0;
        for (size_t i = 1; i < end; ++i) {
            // Adds one for each sign change. Zero counts as positive, so -3, 0, 5 is one crossing
            // and not two.
            count += (s[i - 1] < 0) != (s[i] < 0);
        }
        return count;
    };
    // Starting from zero means that even the first tone must cross at least once; after that,
    // equal counts fail too.
    int previous = 0;
    for (int count = 1; count <= scene::MaxSelectedLetters; ++count) {
        const int now = crossings(*Find("select" + std::to_string(count))->audioMedia);
        EXPECT_GT(now, previous) << "select" << count;
        previous = now;
    }
}

TEST_F(SoundTableTest, TheBuiltManagerStartsTheMusicBeforeTheFirstFrame) {
    engine::GameObject& managers = h.GetScene().CreateObject("Managers");
    SoundsManager* sounds = nullptr;
    {
        engine::Scene::LoadBatch batch(h.GetScene());
        managers.AddComponent<Ferlo::SaveDataManager>();
        sounds = &scene::BuildSounds(managers);
    }
    h.Step();
    EXPECT_THAT(SoundObjects(*sounds), ElementsAre("sound_music"));
    EXPECT_TRUE(sounds->LoopingAudioSources().at(0).audioSource->IsPlaying());
}

}  // namespace
