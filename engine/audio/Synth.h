// Synth: a small synthesizer that renders the app's sounds in code — oscillators (sine, square,
// triangle, noise), ADSR envelopes, pitch sweeps, one-pole filters and mixing into a buffer of
// 44.1 kHz mono samples, which becomes a 16-bit clip. Rendering is deterministic: the same notes
// give the same samples on every machine, noise included.
#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::synth {

inline constexpr int kSampleRate = 44100;

enum class Wave { Sine, Square, Triangle, Noise };

// Level over a note's life: a smooth rise over `attack` seconds, a fall to `sustain` (0..1) over
// `decay` seconds, held until the note is released, then a fall to silence over `release`
// seconds. Every segment starts where the previous one ends, so no envelope clicks.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;

    // The level `t` seconds after the note starts, for a note released `held` seconds in.
    float Level(float t, float held) const;
};

// One sound event. Frequencies are in Hz; 0 turns a sweep or filter off.
struct Note {
    Wave wave = Wave::Sine;
    float hz = 440;
    float endHz = 0;         // the pitch glides (exponentially) to this...
    float sweepSeconds = 0;  // ...over these seconds (0: over the held time), then stays
    float held = 0.1f;       // seconds until the release begins
    Envelope envelope;
    float gain = 0.5f;            // peak amplitude before mixing
    float lowPassHz = 0;          // a two-pole low-pass on this note alone...
    float lowPassEndHz = 0;       // ...whose cutoff moves to this over the note's whole life
    float highPassHz = 0;         // a one-pole high-pass on this note alone
    float vibratoHz = 0;          // pitch wobble rate
    float vibratoCents = 0;       // and depth
    uint32_t seed = 0x9E3779B9u;  // the noise sequence

    // Seconds from the start to the end of the release.
    float length() const { return held + envelope.release; }
};

// MIDI note number to Hz (69 = A4 = 440 Hz).
float NoteHz(float midi);

// A struck note: a rise over `attack` seconds, then a fall to silence over `decay` (no
// sustain), let go over `release`.
Note Pluck(Wave wave, float hz, float attack, float decay, float gain, float release = 0.002f);

class Buffer {
public:
    explicit Buffer(float seconds);  // silence; a negative length counts as 0

    float seconds() const { return static_cast<float>(samples_.size()) / kSampleRate; }
    std::vector<float>& samples() { return samples_; }
    const std::vector<float>& samples() const { return samples_; }

    // Mixes the note in from `at` seconds. What runs past the end is dropped, or with `wrap` it
    // continues from the start, so a looping buffer's last notes ring on into its first beat.
    void Add(const Note& note, float at, bool wrap = false);
    // Mixes another buffer in at `gain` from `at` seconds, dropping or wrapping its overhang
    // as Add does (an echo is a buffer mixed onto itself, later and quieter).
    void Mix(const Buffer& other, float gain, float at = 0, bool wrap = false);
    // A two-pole low-pass over the whole buffer. `circular` treats the buffer as a loop: the
    // filter starts in the state the loop's end leaves it, so the seam stays smooth.
    void LowPass(float hz, bool circular = false);
    // Rounds off loud peaks (tanh), for punch without hard clipping. `drive` >= 1.
    void Saturate(float drive);
    // Scales so the loudest sample reaches `peak` (0..1 of full scale). Silence stays silence.
    void Normalize(float peak);
    // Smooth fades over the first and last milliseconds, so a one-shot starts and ends at zero.
    void FadeEdges(float inMs, float outMs);
    // The samples as a mono 16-bit clip at kSampleRate (values beyond ±1 are clamped).
    AudioClipRef ToClip(std::string name) const;

private:
    std::vector<float> samples_;
};

// How every one-shot ends: normalized to `peak` and faded at both edges (milliseconds) so it
// neither clicks in nor out, then made a clip.
AudioClipRef Finish(Buffer& b, std::string name, float peak, float fadeInMs, float fadeOutMs);

}  // namespace engine::synth
