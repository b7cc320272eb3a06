/*
 * Synthesises the loop by adding notes to one buffer and hands the clip out without blocking the
 * caller. SnowballMusicIfReady is meant to be polled: it starts RenderSnowballMusic on a worker,
 * returns null while that runs, then registers the result under kClip and serves it from the
 * registry. The render layers pads, bass, melody and bells on one shared grid of bars and beats,
 * then filters and levels the sum. The pending render sits in a static future without a lock, so
 * keep the polling on one thread.
 */
#include "games/snowball/BGMusicTune.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/Synth.h"

#include <array>
#include <chrono>
#include <future>

namespace {

namespace synth = engine::synth;

constexpr const char* kClip = "snowball/bgm";
constexpr float kBeat = 60.0f / 138;  // a brisk waltz
constexpr int kBars = 16;
constexpr float kBar = 3 * kBeat;
constexpr float kLoop = kBars * kBar;  // about 21 s

struct Chord {
    std::array<float, 3> pad;  // MIDI notes
    float root;
};

// Dm Bb F C | Dm Gm A A, twice; the second time ends on A7 which leads home to Dm.
constexpr std::array<Chord, 8> kChords{{
    {{62, 65, 69}, 38},
    {{58, 62, 65}, 34},
    {{60, 65, 69}, 41},
    {{60, 64, 67}, 36},
    {{62, 65, 69}, 38},
    {{58, 62, 67}, 43},
    {{61, 64, 69}, 45},
    {{61, 64, 67}, 45},
}};

struct MelodyNote {
    float bar, beat, midi, beats;
};

// The music box: a rising question in bars 1-8, a falling answer in bars 9-16.
constexpr MelodyNote kMelody[] = {
    {0, 0, 74, 1},    {0, 1, 77, 1},      {0, 2, 81, 1},  {1, 0, 82, 2},  {1, 2, 81, 1},
    {2, 0, 77, 1.5f}, {2, 1.5f, 79, .5f}, {2, 2, 81, 1},  {3, 0, 76, 3},  {4, 0, 74, 1},
    {4, 1, 77, 1},    {4, 2, 81, 1},      {5, 0, 86, 2},  {5, 2, 82, 1},  {6, 0, 81, 1},
    {6, 1, 79, 1},    {6, 2, 76, 1},      {7, 0, 73, 3},  {8, 0, 86, 1},  {8, 1, 84, 1},
    {8, 2, 81, 1},    {9, 0, 82, 2},      {9, 2, 77, 1},  {10, 0, 81, 1}, {10, 1, 79, 1},
    {10, 2, 77, 1},   {11, 0, 76, 2},     {11, 2, 72, 1}, {12, 0, 74, 1}, {12, 1, 77, 1},
    {12, 2, 74, 1},   {13, 0, 79, 2},     {13, 2, 77, 1}, {14, 0, 76, 1}, {14, 1, 73, 1},
    {14, 2, 76, 1},   {15, 0, 69, 2},     {15, 2, 73, 1},
};

// Bars and beats both count from zero and beats may be fractions: bar 2, beat 1.5 is 2 * 1.304 +
// 1.5 * 0.435, about 3.26 s.
float At(float bar, float beat) {
    return bar * kBar + beat * kBeat;
}

const Chord& ChordOf(int bar) {
    // Eight chords serve sixteen bars, so bar 11 wraps to entry 3, the C chord.
    return kChords[static_cast<size_t>(bar % 8)];
}

void AddPads(synth::Buffer& out) {
    for (int bar = 0; bar < kBars; ++bar)
        for (float midi : ChordOf(bar).pad) {
            synth::Note n;
            n.wave = synth::Wave::Triangle;
            n.hz = synth::NoteHz(midi - 12);
            // The note lets go 0.05 s before the bar line, but its 0.5 s release rings about 0.45
            // s into the next bar, so neighbouring chords overlap instead of leaving a gap.
            n.held = kBar - 0.05f;
            n.envelope = {.attack = 0.35f, .decay = 0.3f, .sustain = 0.85f, .release = 0.5f};
            n.gain = 0.055f;
            n.lowPassHz = 1400;
            n.vibratoHz = 4.5f;
            n.vibratoCents = 6;  // a string section's shimmer
            out.Add(n, At(static_cast<float>(bar), 0), true);
        }
}

// Oom-pah-pah: the root on the downbeat, the chord's fifth plucked on two and three.
void AddBass(synth::Buffer& out) {
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = ChordOf(bar);
        synth::Note root;
        root.hz = synth::NoteHz(chord.root);
        root.held = 0.8f * kBeat;
        root.envelope = {.attack = 0.006f, .decay = 0.35f, .sustain = 0.3f, .release = 0.2f};
        root.gain = 0.28f;
        out.Add(root, At(static_cast<float>(bar), 0), true);
        for (float beat : {1.0f, 2.0f}) {
            synth::Note pluck;
            pluck.wave = synth::Wave::Triangle;
            pluck.hz = synth::NoteHz(chord.pad[1]);
            pluck.held = 0.12f;
            pluck.envelope = {.attack = 0.003f, .decay = 0.1f, .sustain = 0.2f, .release = 0.1f};
            pluck.gain = 0.07f;
            pluck.lowPassHz = 2500;
            out.Add(pluck, At(static_cast<float>(bar), beat), true);
        }
    }
}

// A music box: a bright sine with a quickly fading twelfth (the tine's overtone), then an icy
// echo one beat and two beats later.
void AddMelody(synth::Buffer& out) {
    // The melody gets its own buffer so that the echoes below repeat it alone; echoing `out` would
    // also repeat the pads and bass already in it.
    synth::Buffer box(kLoop);
    for (const MelodyNote& m : kMelody) {
        synth::Note n;
        n.hz = synth::NoteHz(m.midi);
        n.held = 0.85f * m.beats * kBeat;
        n.envelope = {.attack = 0.003f, .decay = 0.25f, .sustain = 0.25f, .release = 0.45f};
        n.gain = 0.2f;
        const float at = At(m.bar, m.beat);
        box.Add(n, at, true);
        // Copied after the main note is set up, so the overtone keeps its pitch, length and
        // attack. Three times the frequency is an octave and a fifth higher: a D at about 587 Hz
        // gets a tine near 1762 Hz.
        synth::Note tine = n;
        tine.hz *= 3;
        tine.gain = 0.035f;
        tine.envelope.decay = 0.05f;
        tine.envelope.sustain = 0.05f;
        box.Add(tine, at, true);
    }
    out.Mix(box, 1);
    out.Mix(box, 0.3f, kBeat, true);
    out.Mix(box, 0.1f, 2 * kBeat, true);
}

// Sleigh bells on every eighth note, the downbeat a little louder.
void AddSleighBells(synth::Buffer& out) {
    for (int bar = 0; bar < kBars; ++bar)
        for (int eighth = 0; eighth < 6; ++eighth) {
            synth::Note bell;
            bell.wave = synth::Wave::Noise;
            // Gives the 96 strokes seeds of their own, since bar * 6 + eighth runs from 0 to 95
            // without repeats (bar 2, eighth 3 adds 15).
            bell.seed = 0x5A0B0u + static_cast<uint32_t>(bar * 6 + eighth);
            bell.held = 0.06f;
            bell.envelope = {.attack = 0.004f, .decay = 0.05f, .sustain = 0.1f, .release = 0.05f};
            bell.gain = eighth == 0 ? 0.06f : 0.035f;
            bell.highPassHz = 7000;
            bell.lowPassHz = 12000;
            out.Add(bell, At(static_cast<float>(bar), eighth * 0.5f), true);
        }
}

}  // namespace

engine::AudioClipRef RenderSnowballMusic() {
    synth::Buffer tune(kLoop);
    AddPads(tune);
    AddBass(tune);
    AddMelody(tune);
    AddSleighBells(tune);
    tune.LowPass(10000, true);
    // The level is set last because both the layering and the low-pass change the peak.
    tune.Normalize(0.45f);  // background music sits under the effects
    return tune.ToClip(kClip);
}

engine::AudioClipRef SnowballMusicIfReady() {
    static std::future<engine::AudioClipRef> rendering;
    if (engine::AudioClips::Has(kClip)) return engine::AudioClips::Get(kClip);
    // The explicit async policy matters: a deferred task would make wait_for report `deferred`,
    // never `ready`, and the music would never arrive. The valid() check keeps later polls from
    // starting a second render while one is pending.
    if (!rendering.valid()) rendering = std::async(std::launch::async, RenderSnowballMusic);
    if (rendering.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    // get() empties the future, so the clip has to be registered before the next poll; otherwise
    // neither check above would hold it back and the tune would be rendered again.
    engine::AudioClipRef clip = rendering.get();
    engine::AudioClips::Register(clip);
    return clip;
}
