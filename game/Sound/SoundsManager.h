#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/Save/ISaveAble.h"
#include "game/Save/SaveSections.h"
#include "game/Utils/SingleComponent.h"

namespace Ferlo {

// The one place that plays sound. Every sound the game can make is an entry of the table; callers ask for it
// by id. Each playing sound gets its own child object ("sound_" + id) with an audio source, which is
// destroyed when the sound ends or is stopped. Two saved switches decide whether music and sound effects may
// play.
class SoundsManager : public SingleComponent<SoundsManager>, public ISaveAble {
  public:
    // Which switch governs a sound.
    enum class EffectType { SoundEffect = 0, MusicEffect = 1 };

    // One entry of the sound table.
    struct SoundData {
        std::string id;
        engine::AudioClipPtr audioMedia;
        EffectType effectType = EffectType::SoundEffect;
        // Started looping before the first frame (music, ambient loops), and again when its switch turns on.
        bool playAndLoopOnBegin = false;
        // 0 to 1.
        float clipVolume = 1;
    };

    // A sound that is playing, with the source that plays it. The entry is copied, so the table may change
    // while it plays.
    struct PlayingSound {
        SoundData soundData;
        engine::Handle<engine::AudioSource> audioSource;
    };

    // Configured: the sound table, looked up by id in list order.
    std::vector<SoundData> soundDatas;
    // While set, button clicks (Sound components) make no sound; other requests are unaffected.
    bool allBtnDisabled = false;

    bool IsMusicOn() const { return isMusicOn; }
    bool IsSoundEffectsOn() const { return isSoundEffectsOn; }

    // Plays a sound once, now.
    void PlaySoundById(std::string_view id) { PlaySound(id, false, 0); }
    // Plays a sound, looping or once; with playDelay > 0 (seconds) playback starts after that delay.
    void PlaySound(std::string_view id, bool loop, float playDelay);
    // Stops every playing sound with this id, one-shot ones first, then looping ones.
    void StopSounds(std::string_view id);
    // Stops every playing sound governed by this switch.
    void StopPlay(EffectType type);
    // Flips a switch (nothing happens when it already has that value): on restarts its begin-loops from the
    // start, off stops every sound it governs.
    void SetSoundStatus(EffectType type, bool isOn);
    // Starts, looping, every entry of this type that plays from the beginning, in table order.
    void PlayWhenStart(EffectType type);
    // The first table entry with this id, or null.
    const SoundData* GetSound(std::string_view id) const;
    // A new child object "sound_" + id carrying a fresh audio source.
    engine::AudioSource& CreateAudioById(std::string_view id);

    const std::vector<PlayingSound>& PlayingAudioSources() const { return playingAudioSources; }
    const std::vector<PlayingSound>& LoopingAudioSources() const { return loopingAudioSources; }

    std::string SaveID() const override { return SaveSections::SoundManager; }
    SaveValue::Dictionary SaveData() override;
    // Restores both switches from the saved section; false when there is none.
    bool LoadSave();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    template <class Matches>
    void StopAllSounds(std::vector<PlayingSound>& list, Matches matches);
    bool& Switch(EffectType type) { return type == EffectType::MusicEffect ? isMusicOn : isSoundEffectsOn; }

    std::vector<PlayingSound> playingAudioSources;
    std::vector<PlayingSound> loopingAudioSources;
    bool isMusicOn = true;
    bool isSoundEffectsOn = true;
};

}  // namespace Ferlo
