/*
 * Follows sounds through the manager's two lists, one for one-shot sources and one for looping
 * ones, from the request until the source's object is gone. Each test starts with the looping
 * "sound_music" object already present, so that name appears in the expected lists until something
 * stops the music. The waits are chosen around the lengths of the fixture's short clips, so
 * changing a clip's length can break the timing here.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "engine/audio/AudioSource.h"

namespace {

using namespace sound_test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class SoundsManagerTest : public SoundFixture {
  protected:
    // The step after building gives the music its start, so the tests begin from one known source.
    SoundsManagerTest() : sounds(Build()) { h.Step(); }

    SoundsManager& sounds;
};

TEST_F(SoundsManagerTest, AOneShotSoundHasItsOwnSourceUntilItHasPlayed) {
    sounds.PlaySoundById("word-correct");
    ASSERT_EQ(sounds.PlayingAudioSources().size(), 1u);
    const engine::AudioSource* source = sounds.PlayingAudioSources()[0].audioSource.Get();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetGameObject().Name(), "sound_word-correct");
    EXPECT_EQ(source->Clip(), sounds.GetSound("word-correct")->audioMedia);
    EXPECT_FALSE(source->Loop());
    EXPECT_FLOAT_EQ(source->Volume(), 1);
    EXPECT_TRUE(source->IsPlaying());

    // The clip has to end between these two waits: still there after 0.25 s, gone by 0.35 s.
    h.StepSeconds(0.25f);
    EXPECT_THAT(SoundObjects(sounds), UnorderedElementsAre("sound_music", "sound_word-correct"));
    h.StepSeconds(0.1f);
    EXPECT_THAT(SoundObjects(sounds), ElementsAre("sound_music"));
    EXPECT_THAT(sounds.PlayingAudioSources(), IsEmpty());
}

TEST_F(SoundsManagerTest, TwoRequestsForOneIdOverlapAndBothAreDropped) {
    sounds.PlaySoundById("tap");
    h.Step();
    sounds.PlaySoundById("tap");
    EXPECT_THAT(SoundObjects(sounds), ElementsAre("sound_music", "sound_tap", "sound_tap"));
    // Long enough for both copies to finish, the second having started one frame after the first.
    h.StepSeconds(0.2f);
    EXPECT_THAT(SoundObjects(sounds), ElementsAre("sound_music"));
}

TEST_F(SoundsManagerTest, AnUnknownIdIsLoggedAndCreatesNothing) {
    // Ids are matched exactly, so a different case is as unknown as a number beyond the table.
    for (const char* id : {"select9", "Word-Correct", ""}) {
        h.Logs().Clear();
        sounds.PlaySoundById(id);
        EXPECT_TRUE(
            h.Logs().Contains(engine::LogLevel::Error,
                              std::string("[SoundManager] There is no Sound Info with the given id: ") + id))
            << id;
        EXPECT_THAT(SoundObjects(sounds), ElementsAre("sound_music")) << id;
    }
}

TEST_F(SoundsManagerTest, ADelayedSoundCountsAsPlayingWhileItWaits) {
    // The arguments are the id, whether to loop, and the delay in seconds. At 0.35 s the sound has
    // left its 0.3 s wait and is playing; at 0.45 s it has finished and left the list.
    sounds.PlaySound("tap", false, 0.3f);
    const engine::AudioSource* source = sounds.PlayingAudioSources().at(0).audioSource.Get();
    EXPECT_TRUE(source->IsWaiting());
    h.StepSeconds(0.35f);
    // The entry still being listed also means that the source pointer taken above can be read.
    ASSERT_EQ(sounds.PlayingAudioSources().size(), 1u);
    EXPECT_FALSE(source->IsWaiting());
    h.StepSeconds(0.1f);
    EXPECT_THAT(sounds.PlayingAudioSources(), IsEmpty());
}

TEST_F(SoundsManagerTest, LoopingSoundsOutliveTheirClip) {
    sounds.PlaySound("tap", true, 0);
    // Far longer than the clip, which ends within 0.2 s when it plays once.
    h.StepSeconds(3);
    // The two loops are the music and "tap".
    ASSERT_EQ(sounds.LoopingAudioSources().size(), 2u);
    for (const auto& playing : sounds.LoopingAudioSources()) {
        EXPECT_TRUE(playing.audioSource->IsPlaying()) << playing.soundData.id;
        EXPECT_TRUE(playing.audioSource->Loop()) << playing.soundData.id;
    }
}

TEST_F(SoundsManagerTest, StopSoundsEndsOneShotAndLoopingCopiesOfThatIdOnly) {
    sounds.PlaySound("tap", true, 0);
    sounds.PlaySoundById("tap");
    sounds.PlaySoundById("word-correct");
    sounds.StopSounds("tap");
    h.Step();
    EXPECT_THAT(SoundObjects(sounds), UnorderedElementsAre("sound_music", "sound_word-correct"));
    // The one-shot left is "word-correct" and the loop left is the music.
    EXPECT_EQ(sounds.PlayingAudioSources().size(), 1u);
    EXPECT_EQ(sounds.LoopingAudioSources().size(), 1u);
}

TEST_F(SoundsManagerTest, StopPlayEndsEverySoundOfOneKind) {
    // "sting" is a one-shot of the music kind, so stopping music must reach both lists.
    sounds.PlaySoundById("sting");
    sounds.PlaySoundById("tap");
    sounds.StopPlay(EffectType::MusicEffect);
    h.Step();
    EXPECT_THAT(SoundObjects(sounds), ElementsAre("sound_tap"));
    sounds.StopPlay(EffectType::SoundEffect);
    h.Step();
    EXPECT_THAT(SoundObjects(sounds), IsEmpty());
}

TEST_F(SoundsManagerTest, ASourceDestroyedByOthersIsDroppedFromItsList) {
    sounds.PlaySoundById("word-correct");
    h.GetScene().Destroy(&sounds.PlayingAudioSources()[0].audioSource->GetGameObject());
    // Two frames give the object time to go and the manager time to notice, whichever of them is
    // updated first.
    h.Step(2);
    EXPECT_THAT(sounds.PlayingAudioSources(), IsEmpty());
}

}  // namespace
