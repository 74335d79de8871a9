/*
 * Checks the two saved switches for music and effects: how they are read from the "sound_manager"
 * section of save.json, how they are written back, and what flipping one does to sources that are
 * already playing. A test that needs a saved state writes the file before it builds the manager,
 * because the switches are read while the objects load. Most tests then step a frame, so that the
 * looping music has begun, and step again after a stop before they look at what is left.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "engine/audio/AudioSource.h"

namespace {

using namespace sound_test;
using testing::ElementsAre;
using testing::IsEmpty;

using SoundSwitchTest = SoundFixture;

TEST_F(SoundSwitchTest, SwitchesComeFromTheSavedSection) {
    struct Case {
        const char* file;  // null: no save file
        bool sectionFound;
        bool music;
        bool effects;
    };
    // Without the section both switches are on. Once the section is found, a field that is absent
    // or not a boolean reads as off, so the last row gives false twice although 1 might pass for
    // true elsewhere.
    const Case cases[] = {
        {nullptr, false, true, true},
        {R"({"other":{}})", false, true, true},
        {R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":false}})", true, true, false},
        {R"({"sound_manager":{"is_music_on":false}})", true, false, false},
        {R"({"sound_manager":{"is_sound_effects_on":true}})", true, false, true},
        {R"({"sound_manager":{"is_music_on":"yes","is_sound_effects_on":1}})", true, false, false},
    };
    for (const Case& c : cases) {
        const std::string what = c.file ? c.file : "no file";
        // A fresh harness for each row keeps one row's save file and objects out of the next.
        engine::Harness harness;
        Ferlo::LoadedScene::Scope scope(harness.GetScene());
        if (c.file) {
            // The stream is a temporary, so the text is flushed and the file closed before the
            // store is created.
            std::ofstream(harness.DataDirectory() / "save.json", std::ios::binary) << c.file;
        }
        SoundsManager* sounds = nullptr;
        {
            engine::Scene::LoadBatch batch(harness.GetScene());
            harness.GetScene().CreateObject("Store").AddComponent<Ferlo::SaveDataManager>();
            sounds = &harness.GetScene().CreateObject("Sounds").AddComponent<SoundsManager>();
        }
        // No frame has been stepped, so the switches must be loaded by the time the batch closes.
        EXPECT_EQ(sounds->IsMusicOn(), c.music) << what;
        EXPECT_EQ(sounds->IsSoundEffectsOn(), c.effects) << what;
        // The result tells whether the section exists, not whether its fields were usable: the
        // last row returns true with both values rejected.
        EXPECT_EQ(sounds->LoadSave(), c.sectionFound) << what;
    }
}

TEST_F(SoundSwitchTest, BothSwitchesAreSavedAsBooleans) {
    SoundsManager& sounds = Build();
    h.Step();
    sounds.SetSoundStatus(EffectType::SoundEffect, false);
    store->SaveData();
    EXPECT_EQ(ReadSaveFile(), R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":false}})");
}

TEST_F(SoundSwitchTest, WithEffectsOffEffectsAreDroppedSilentlyWhileMusicPlaysOn) {
    WriteSaveFile(R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":false}})");
    SoundsManager& sounds = Build();
    h.Step();
    // Clearing here makes the empty-log check below cover the dropped request alone.
    h.Logs().Clear();
    sounds.PlaySoundById("word-correct");
    EXPECT_THAT(SoundObjects(sounds), ElementsAre("sound_music"));
    EXPECT_TRUE(h.Logs().Messages().empty());
    h.StepSeconds(3);
    EXPECT_TRUE(sounds.LoopingAudioSources().at(0).audioSource->IsPlaying());
}

TEST_F(SoundSwitchTest, BeginLoopsWaitForTheirSwitch) {
    WriteSaveFile(R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true}})");
    SoundsManager& sounds = Build();
    h.Step();
    EXPECT_THAT(SoundObjects(sounds), IsEmpty());
    sounds.SetSoundStatus(EffectType::MusicEffect, true);
    EXPECT_THAT(SoundObjects(sounds), ElementsAre("sound_music"));
    EXPECT_TRUE(sounds.LoopingAudioSources().at(0).audioSource->Loop());
}

TEST_F(SoundSwitchTest, MusicOffStopsEveryMusicSourceAndOnRestartsTheLoopFromItsStart) {
    SoundsManager& sounds = Build();
    h.Step();
    // Half a second moves the loop off its start, which gives the position check after the restart
    // something to prove.
    h.StepSeconds(0.5f);
    sounds.PlaySoundById("sting");
    sounds.PlaySoundById("tap");
    sounds.SetSoundStatus(EffectType::MusicEffect, false);
    h.Step();
    EXPECT_THAT(SoundObjects(sounds), ElementsAre("sound_tap"));
    EXPECT_THAT(sounds.LoopingAudioSources(), IsEmpty());

    sounds.SetSoundStatus(EffectType::MusicEffect, true);
    ASSERT_EQ(sounds.LoopingAudioSources().size(), 1u);
    EXPECT_FLOAT_EQ(sounds.LoopingAudioSources()[0].audioSource->PlaybackPosition(), 0);
    // Already on: nothing changes, no second copy.
    sounds.SetSoundStatus(EffectType::MusicEffect, true);
    EXPECT_EQ(sounds.LoopingAudioSources().size(), 1u);
}

TEST_F(SoundSwitchTest, EffectsOffStopsEffectsButNotMusic) {
    SoundsManager& sounds = Build();
    h.Step();
    sounds.PlaySoundById("tap");
    // A looping effect sits beside the looping music, so the stop has to pick by kind and not
    // clear all loops.
    sounds.PlaySound("word-correct", true, 0);
    sounds.SetSoundStatus(EffectType::SoundEffect, false);
    h.Step();
    EXPECT_THAT(SoundObjects(sounds), ElementsAre("sound_music"));
    // Turning effects back on starts no effect: none of them plays from the beginning.
    sounds.SetSoundStatus(EffectType::SoundEffect, true);
    EXPECT_THAT(SoundObjects(sounds), ElementsAre("sound_music"));
}

}  // namespace
