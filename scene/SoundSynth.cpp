#include "scene/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace scene {

namespace {

// A harmonic of a voice: a whole multiple of the note's frequency, so one cycle of the voice's wave holds
// every partial and a note costs one table lookup per sample.
struct Partial {
    int harmonic;
    float gain;
};

// One cycle of a voice's wave, its peak amplitude at most 1.
class Wavetable {
  public:
    explicit Wavetable(const std::vector<Partial>& partials) {
        float total = 0;
        for (const Partial& p : partials) {
            total += p.gain;
        }
        for (size_t i = 0; i <= Size; ++i) {
            const double x = 2 * std::numbers::pi * static_cast<double>(i) / Size;
            double value = 0;
            for (const Partial& p : partials) {
                value += p.gain * std::sin(p.harmonic * x);
            }
            values[i] = static_cast<float>(value / total);
        }
    }
    // The wave at `phase` turns into its cycle, 0 <= phase < 1.
    float operator()(float phase) const {
        const float at = phase * Size;
        const auto index = static_cast<size_t>(at);
        const float frac = at - static_cast<float>(index);
        return values[index] + (values[index + 1] - values[index]) * frac;
    }

  private:
    static constexpr size_t Size = 4096;
    std::array<float, Size + 1> values{};
};

struct VoiceShape {
    Wavetable wave;
    float attack;   // seconds to full level
    float decay;    // time constant of the exponential fall after the attack (0: none, held)
    float release;  // seconds to silence after the note's length
    float detune;   // a second copy of the wave, this fraction sharp (0: none)
};

const VoiceShape& Shape(SoundSynth::Voice voice) {
    static const VoiceShape bell{Wavetable({{1, 1}, {2, 0.35f}, {3, 0.12f}, {4, 0.05f}}), 0.004f, 0.32f,
                                 0.08f, 0};
    static const VoiceShape pluck{Wavetable({{1, 1}, {2, 0.2f}, {3, 0.05f}}), 0.003f, 0.09f, 0.03f, 0};
    static const VoiceShape buzz{Wavetable({{1, 1}, {3, 0.3f}, {5, 0.15f}, {7, 0.07f}}), 0.008f, 0.18f, 0.05f,
                                 0};
    static const VoiceShape pad{Wavetable({{1, 1}, {2, 0.25f}, {3, 0.06f}}), 0.6f, 0, 0.9f, 0.004f};
    switch (voice) {
        case SoundSynth::Voice::Bell:
            return bell;
        case SoundSynth::Voice::Pluck:
            return pluck;
        case SoundSynth::Voice::Buzz:
            return buzz;
        case SoundSynth::Voice::Pad:
            return pad;
    }
    return bell;
}

// A running phase through a wave's cycle, in turns.
struct Oscillator {
    float step;
    float phase = 0;
    float Next(const Wavetable& wave) {
        const float value = wave(phase);
        phase += step;
        if (phase >= 1) {
            phase -= 1;
        }
        return value;
    }
};

// Below this a decaying note is inaudible and its rendering stops.
constexpr float Silence = 1e-3f;

// The notes mixed into `frames` samples; see SoundSynth::Render.
std::vector<float> Mix(size_t frames, const std::vector<SoundSynth::Note>& notes, bool wrap) {
    std::vector<float> mix(frames, 0.0f);
    constexpr int SampleRate = SoundSynth::SampleRate;
    constexpr float Dt = 1.0f / SampleRate;
    for (const SoundSynth::Note& note : notes) {
        const VoiceShape& shape = Shape(note.voice);
        Oscillator main{note.frequency * Dt};
        Oscillator sharp{note.frequency * (1 + shape.detune) * Dt};
        const float gain = shape.detune > 0 ? note.gain / 2 : note.gain;
        // The decay runs sample by sample as a constant factor.
        const float decayStep = shape.decay > 0 ? std::exp(-Dt / shape.decay) : 1.0f;
        float decay = 1;
        const auto first = static_cast<size_t>(std::lround(note.start * SampleRate));
        const auto count = static_cast<size_t>((note.length + shape.release) * SampleRate);
        if (frames == 0 || (first >= frames && !wrap)) {
            continue;
        }
        // Wrapped by hand rather than by a division per sample, which would cost more than the rest.
        size_t at = first % frames;
        for (size_t i = 0; i < count; ++i, ++at) {
            if (at == frames) {
                if (!wrap) {
                    break;
                }
                at = 0;
            }
            const float t = static_cast<float>(i) * Dt;
            float level = t < shape.attack ? t / shape.attack : decay;
            if (t >= shape.attack) {
                decay *= decayStep;
            }
            if (t > note.length) {
                level *= std::max(0.0f, 1.0f - (t - note.length) / shape.release);
            }
            if (level < Silence && t > shape.attack) {
                break;
            }
            float value = main.Next(shape.wave);
            if (shape.detune > 0) {
                value += sharp.Next(shape.wave);
            }
            mix[at] += value * gain * level;
        }
    }
    float peak = 0;
    for (float v : mix) {
        peak = std::max(peak, std::abs(v));
    }
    constexpr float Headroom = 0.9f;
    if (peak > Headroom) {
        for (float& v : mix) {
            v *= Headroom / peak;
        }
    }
    return mix;
}

}  // namespace

float SoundSynth::Pitch(int semitones) {
    return 440.0f * std::exp2(static_cast<float>(semitones) / 12.0f);
}

engine::AudioClipPtr SoundSynth::Render(std::string name, float seconds, const std::vector<Note>& notes,
                                        bool wrap) {
    const auto frames = static_cast<size_t>(std::lround(seconds * SampleRate));
    return std::make_shared<engine::AudioClip>(std::move(name), SampleRate, 1, frames,
                                               [frames, notes, wrap] { return Mix(frames, notes, wrap); });
}

}  // namespace scene
