/*
 * Composes the game's sounds as lists of notes and hands them to the sound manager and the audio
 * system. Each clip starts as semitone numbers, which N turns into notes in Hz and
 * SoundSynth::Render wraps in a clip whose samples are mixed only when needed. SoundTable joins
 * the clips with their ids and volumes, and BuildSounds stores that table in a SoundsManager
 * before it queues the same clips for preparation.
 */
#include "scene/SoundScene.h"

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "game/Sound/Sound.h"
#include "game/Sound/SoundIds.h"
#include "scene/SoundSynth.h"

namespace scene {

namespace {

using Ferlo::SoundsManager;
using Note = SoundSynth::Note;
using Voice = SoundSynth::Voice;

// Semitones from A4 of the notes used below.
enum Semitone : int {
    // Twelve steps make an octave, so adding 12 to a value raises it by one. C5 is 3, which Pitch
    // turns into 440 * 2^(3/12), about 523 Hz.
    C3 = -21,
    F3 = -16,
    G3 = -14,
    A3 = -12,
    B3 = -10,
    C4 = -9,
    D4 = -7,
    E4 = -5,
    F4 = -4,
    G4 = -2,
    A4 = 0,
    B4 = 2,
    C5 = 3,
    D5 = 5,
    E5 = 7,
    F5 = 8,
    G5 = 10,
    A5 = 12,
    B5 = 14,
    C6 = 15,
    D6 = 17,
    E6 = 19,
    G6 = 22,
    A6 = 24,
    B6 = 26,
    E7 = 31,
};

// Takes a plain int rather than a Semitone so that sums such as `note + 12` can be passed.
Note N(int semitone, float start, float length, float gain, Voice voice) {
    return {SoundSynth::Pitch(semitone), start, length, gain, voice};
}

// One rising tone per letter of the selection, up a major pentatonic scale.
engine::AudioClipPtr SelectClip(int count) {
    // `count` must be 1 to MaxSelectedLetters: 1 gives C5 and 7 gives D6. If that limit is raised,
    // add notes here too, since entries left out would be 0, which is A4.
    static constexpr int Scale[MaxSelectedLetters] = {C5, D5, E5, G5, A5, C6, D6};
    const int note = Scale[count - 1];
    return SoundSynth::Render(
        Ferlo::SoundIds::Select(count), 0.45f,
        {N(note, 0, 0.05f, 0.7f, Voice::Bell), N(note + 12, 0, 0.03f, 0.15f, Voice::Pluck)});
}

// Notes one after another, `gap` seconds apart.
std::vector<Note> Arpeggio(std::initializer_list<int> semitones, float gap, float length, float gain,
                           Voice voice) {
    // Only the starts are spaced by `gap`. Notes overlap when length plus the voice's release is
    // longer than that: bells of 0.12 s with 0.08 s of release, 0.07 s apart, sound up to three at
    // a time.
    std::vector<Note> notes;
    float start = 0;
    for (int s : semitones) {
        notes.push_back(N(s, start, length, gain, voice));
        start += gap;
    }
    return notes;
}

engine::AudioClipPtr WinClip() {
    // The three pickup notes start at 0, 0.12 and 0.24 s, so the full chord at 0.38 s follows as
    // the next beat.
    std::vector<Note> notes = Arpeggio({C5, E5, G5}, 0.12f, 0.08f, 0.55f, Voice::Bell);
    for (int s : {C5, E5, G5, C6}) {
        notes.push_back(N(s, 0.38f, 0.9f, 0.4f, Voice::Bell));
    }
    // The chord's gains add up to 1.95. Render scales the whole mix down if its peak passes 0.9,
    // so these numbers set the balance between notes rather than the final loudness.
    notes.push_back(N(C4, 0.38f, 0.9f, 0.35f, Voice::Pad));
    return SoundSynth::Render(Ferlo::SoundIds::Win, 2.0f, notes);
}

// Sixteen seconds of soft chords, C - Am - F - G, with a slow bell arpeggio over them. Chord tails carry over
// the loop point, so it repeats without a seam.
engine::AudioClipPtr MusicClip() {
    constexpr float ChordSeconds = 4;
    const std::vector<std::vector<int>> chords = {
        {C3, C4, E4, G4}, {A3, C4, E4, A4}, {F3, C4, F4, A4}, {G3, B3, D4, G4}};
    std::vector<Note> notes;
    for (size_t c = 0; c < chords.size(); ++c) {
        const float start = ChordSeconds * static_cast<float>(c);
        for (size_t i = 0; i < chords[c].size(); ++i) {
            // A pad lasts 3.7 s plus 0.9 s of release, 4.6 s in all, so it fades out during the
            // 0.6 s in which the next chord swells. The last chord's extra 0.6 s lands on the
            // start of the loop. The first note of each chord is its bass and is louder.
            notes.push_back(N(chords[c][i], start, ChordSeconds - 0.3f, i == 0 ? 0.3f : 0.2f, Voice::Pad));
        }
        // Up and down the chord an octave higher, one note each half second.
        const std::vector<int>& chord = chords[c];
        // The bass, chord[0], is left out, and each chord needs four notes. For the first chord
        // the bells play C5 E5 G5 E6 G5 E5 C5 E5. Eight steps of half a second fill ChordSeconds
        // exactly, so change them together.
        const int pattern[8] = {chord[1], chord[2], chord[3], chord[2] + 12,
                                chord[3], chord[2], chord[1], chord[2]};
        for (int step = 0; step < 8; ++step) {
            notes.push_back(
                N(pattern[step] + 12, start + 0.5f * static_cast<float>(step), 0.1f, 0.12f, Voice::Bell));
        }
    }
    return SoundSynth::Render(Ferlo::SoundIds::Music, ChordSeconds * static_cast<float>(chords.size()), notes,
                              true);
}

SoundsManager::SoundData Effect(std::string id, engine::AudioClipPtr clip, float volume) {
    return {std::move(id), std::move(clip), SoundsManager::EffectType::SoundEffect, false, volume};
}

}  // namespace

std::vector<SoundsManager::SoundData> SoundTable() {
    std::vector<SoundsManager::SoundData> table;
    // Counts from 1, as SelectClip reads its scale at `count - 1`.
    for (int count = 1; count <= MaxSelectedLetters; ++count) {
        table.push_back(Effect(Ferlo::SoundIds::Select(count), SelectClip(count), 0.7f));
    }
    table.push_back(Effect(Ferlo::SoundIds::WordCorrect,
                           SoundSynth::Render(Ferlo::SoundIds::WordCorrect, 1.0f,
                                              Arpeggio({C5, E5, G5, C6}, 0.07f, 0.12f, 0.6f, Voice::Bell)),
                           0.85f));
    // The same note twice: each pluck is over after 0.09 s and the second starts at 0.13 s, so a
    // short silence keeps them apart.
    table.push_back(Effect(Ferlo::SoundIds::WordAlreadyFound,
                           SoundSynth::Render(Ferlo::SoundIds::WordAlreadyFound, 0.5f,
                                              Arpeggio({G4, G4}, 0.13f, 0.06f, 0.6f, Voice::Pluck)),
                           0.8f));
    table.push_back(Effect(Ferlo::SoundIds::WordExtra,
                           SoundSynth::Render(Ferlo::SoundIds::WordExtra, 0.9f,
                                              Arpeggio({E6, G6, B6, E7}, 0.05f, 0.06f, 0.35f, Voice::Bell)),
                           0.75f));
    table.push_back(Effect(Ferlo::SoundIds::WordInvalid,
                           SoundSynth::Render(Ferlo::SoundIds::WordInvalid, 0.5f,
                                              Arpeggio({A3, F3}, 0.12f, 0.1f, 0.5f, Voice::Buzz)),
                           0.6f));
    table.push_back(
        Effect(Ferlo::SoundIds::HintUsed,
               SoundSynth::Render(Ferlo::SoundIds::HintUsed, 1.0f,
                                  Arpeggio({G5, B5, D6, G6, B6}, 0.05f, 0.08f, 0.4f, Voice::Bell)),
               0.75f));
    table.push_back(Effect(
        Ferlo::SoundIds::CoinsAwarded,
        SoundSynth::Render(Ferlo::SoundIds::CoinsAwarded, 0.7f,
                           {N(B5, 0, 0.07f, 0.5f, Voice::Pluck), N(E6, 0.08f, 0.3f, 0.5f, Voice::Bell)}),
        0.7f));
    table.push_back(Effect(Ferlo::SoundIds::Win, WinClip(), 0.85f));
    // E6 + 7 is 26, the same pitch as B6. The note is over after 0.04 s.
    table.push_back(
        Effect(ButtonClickSound,
               SoundSynth::Render(ButtonClickSound, 0.12f, {N(E6 + 7, 0, 0.01f, 0.5f, Voice::Pluck)}), 0.5f));
    // Built without Effect because the music differs in its type and in the flag that makes it
    // start by itself.
    table.push_back(
        {Ferlo::SoundIds::Music, MusicClip(), SoundsManager::EffectType::MusicEffect, true, 0.35f});
    return table;
}

SoundsManager& BuildSounds(engine::GameObject& parent) {
    engine::Scene& scene = parent.GetScene();
    engine::Scene::LoadBatch batch(scene);
    auto& sounds = scene.CreateObject("SoundsManager", &parent).AddComponent<SoundsManager>();
    sounds.soundDatas = SoundTable();
    // What starts by itself (the music) first: it plays from the first frame.
    std::vector<engine::AudioClipPtr> clips;
    // Two passes keep the table's order within each group. The music is the last row of the table
    // but becomes the first clip in this list.
    for (bool startsByItself : {true, false}) {
        for (const SoundsManager::SoundData& data : sounds.soundDatas) {
            if (data.playAndLoopOnBegin == startsByItself) {
                clips.push_back(data.audioMedia);
            }
        }
    }
    scene.Service<engine::AudioSystem>().Prepare(std::move(clips));
    return sounds;
}

void AddClickSound(engine::GameObject& button) {
    button.AddComponent<Ferlo::Sound>().soundEffectId = ButtonClickSound;
}

}  // namespace scene
