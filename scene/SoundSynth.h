#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace scene {

// Renders the game's sounds from notes, so no recorded audio needs to ship: each note is one cycle of its
// voice's harmonics, repeated at its pitch under an envelope that suits the voice.
class SoundSynth {
  public:
    static constexpr int SampleRate = 22050;

    enum class Voice {
        Bell,   // bright partials, long ringing decay
        Pluck,  // short and soft
        Buzz,   // odd partials, a dull low tone
        Pad,    // slow swell and release, slightly detuned: music
    };

    struct Note {
        float frequency;  // Hz
        float start;      // seconds into the clip
        float length;     // seconds until the release begins
        float gain;       // 0 to 1
        Voice voice;
    };

    // A mono clip of `seconds` mixing the notes, rendered when its samples are first needed. With `wrap`,
    // sound that runs past the end continues from the start, so the clip loops without a seam. The mix is
    // scaled down if it would clip.
    static engine::AudioClipPtr Render(std::string name, float seconds, const std::vector<Note>& notes,
                                       bool wrap = false);

    // The frequency of a note `semitones` above (or below) A4 = 440 Hz.
    static float Pitch(int semitones);
};

}  // namespace scene
