/*
 * Plays sounds from the table and tracks each one until it ends or is stopped. PlaySound finds the
 * entry, checks its switch, creates a child object with a source and files it in the one-shot or
 * the looping list. Update clears finished one-shots, while loops leave their list only through
 * the stop methods. The switches are restored in Awake, before Start uses them to decide which
 * begin-loops may play.
 */
#include "game/Sound/SoundsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/Save/SaveDataManager.h"
#include "game/Save/SaveNode.h"

namespace Ferlo {

void SoundsManager::Awake() {
    SingleComponent::Awake();
    if (SaveDataManager* store = SaveDataManager::Instance()) {
        store->Regist(*this);
    }
    LoadSave();
}

void SoundsManager::Start() {
    for (const SoundData& data : soundDatas) {
        if (data.playAndLoopOnBegin) {
            PlaySound(data.id, true, 0);
        }
    }
}

void SoundsManager::Update() {
    // The index moves on only when an entry stays, because erasing shifts the next one into its
    // place. An entry whose source is already gone is just dropped.
    for (size_t i = 0; i < playingAudioSources.size();) {
        engine::AudioSource* source = playingAudioSources[i].audioSource.Get();
        if (source && source->IsPlaying()) {
            ++i;
            continue;
        }
        if (source) {
            GetScene().Destroy(&source->GetGameObject());
        }
        playingAudioSources.erase(playingAudioSources.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SoundsManager::PlaySound(std::string_view id, bool loop, float playDelay) {
    const SoundData* data = GetSound(id);
    if (!data) {
        engine::Log::Error("[SoundManager] There is no Sound Info with the given id: " + std::string(id));
        return;
    }
    // A switched-off sound is skipped silently before any object is created; only an unknown id is
    // logged.
    if (!Switch(data->effectType)) {
        return;
    }
    engine::AudioSource& source = CreateAudioById(id);
    source.SetClip(data->audioMedia);
    source.SetLoop(loop);
    source.SetPlaybackPosition(0);
    source.SetVolume(data->clipVolume);
    if (playDelay > 0) {
        source.PlayDelayed(playDelay);
    } else {
        source.Play();
    }
    (loop ? loopingAudioSources : playingAudioSources).push_back({*data, &source});
}

template <class Matches>
void SoundsManager::StopAllSounds(std::vector<PlayingSound>& list, Matches matches) {
    for (size_t i = 0; i < list.size();) {
        if (!matches(list[i].soundData)) {
            ++i;
            continue;
        }
        // The whole child object is destroyed, not just the source, since it was created for this
        // one sound.
        if (engine::AudioSource* source = list[i].audioSource.Get()) {
            source->Stop();
            GetScene().Destroy(&source->GetGameObject());
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SoundsManager::StopSounds(std::string_view id) {
    auto sameId = [id](const SoundData& data) { return data.id == id; };
    StopAllSounds(playingAudioSources, sameId);
    StopAllSounds(loopingAudioSources, sameId);
}

void SoundsManager::StopPlay(EffectType type) {
    auto sameType = [type](const SoundData& data) { return data.effectType == type; };
    StopAllSounds(playingAudioSources, sameType);
    StopAllSounds(loopingAudioSources, sameType);
}

void SoundsManager::SetSoundStatus(EffectType type, bool isOn) {
    bool& on = Switch(type);
    if (on == isOn) {
        return;
    }
    // Must be set before PlayWhenStart, whose calls to PlaySound check this same switch and would
    // start nothing while it is still off.
    on = isOn;
    if (isOn) {
        PlayWhenStart(type);
    } else {
        StopPlay(type);
    }
}

void SoundsManager::PlayWhenStart(EffectType type) {
    for (const SoundData& data : soundDatas) {
        if (data.playAndLoopOnBegin && data.effectType == type) {
            PlaySound(data.id, true, 0);
        }
    }
}

// The pointer leads into soundDatas and must not be kept across a change to the table.
const SoundsManager::SoundData* SoundsManager::GetSound(std::string_view id) const {
    for (const SoundData& data : soundDatas) {
        if (data.id == id) {
            return &data;
        }
    }
    return nullptr;
}

engine::AudioSource& SoundsManager::CreateAudioById(std::string_view id) {
    engine::GameObject& object = GetScene().CreateObject("sound_" + std::string(id), &GetGameObject());
    return object.AddComponent<engine::AudioSource>();
}

// The keys must match those LoadSave reads.
SaveValue::Dictionary SoundsManager::SaveData() {
    return {{"is_music_on", isMusicOn}, {"is_sound_effects_on", isSoundEffectsOn}};
}

bool SoundsManager::LoadSave() {
    SaveDataManager* store = SaveDataManager::Instance();
    const nlohmann::json* section = store ? store->LoadSavedData(*this) : nullptr;
    // With no store or no section both switches are on. In a section that exists, a missing key
    // reads as false and leaves that switch off.
    if (!section) {
        isMusicOn = true;
        isSoundEffectsOn = true;
        return false;
    }
    isMusicOn = SaveNode::Bool(*section, "is_music_on");
    isSoundEffectsOn = SaveNode::Bool(*section, "is_sound_effects_on");
    return true;
}

}  // namespace Ferlo
