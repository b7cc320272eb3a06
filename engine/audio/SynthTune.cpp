#include "engine/audio/SynthTune.h"

#include "engine/audio/Synth.h"

#include <array>

namespace engine::synth {
namespace {

constexpr float kBeat = 60.0f / 128;  // seconds
constexpr int kBars = 8;
constexpr float kBar = 4 * kBeat;
constexpr float kLoop = kBars * kBar;  // 15 s

struct Chord {
    std::array<float, 4> pad;  // MIDI notes
    float root;                // bass
};

// Cmaj7 Am7 Fmaj7 G, then Cmaj7 Em7 Fmaj7 G, which leads home to the first bar.
constexpr std::array<Chord, kBars> kChords{{
    {{60, 64, 67, 71}, 48},
    {{57, 60, 64, 67}, 45},
    {{53, 57, 60, 64}, 41},
    {{55, 59, 62, 67}, 43},
    {{60, 64, 67, 71}, 48},
    {{52, 55, 59, 62}, 40},
    {{53, 57, 60, 64}, 41},
    {{55, 59, 62, 65}, 43},
}};

struct MelodyNote {
    float bar, beat, midi, beats;
};

// A pentatonic line that answers itself: bars 1-4 ask, 5-8 answer, and the last D5 leads back
// into the first E5.
constexpr MelodyNote kMelody[] = {
    {0, 0, 76, 1},      {0, 1, 79, .5f},    {0, 1.5f, 81, .5f}, {0, 2, 79, 1},
    {0, 3, 76, 1},      {1, 0, 72, 1},      {1, 1, 74, .5f},    {1, 1.5f, 76, .5f},
    {1, 2, 69, 2},      {2, 0, 81, 1},      {2, 1, 79, .5f},    {2, 1.5f, 77, .5f},
    {2, 2, 76, 1},      {2, 3, 72, 1},      {3, 0, 74, 1.5f},   {3, 1.5f, 76, .5f},
    {3, 2, 74, 1},      {3, 3, 71, .5f},    {3, 3.5f, 67, .5f}, {4, 0, 76, 1},
    {4, 1, 79, .5f},    {4, 1.5f, 81, .5f}, {4, 2, 84, 1},      {4, 3, 83, .5f},
    {4, 3.5f, 81, .5f}, {5, 0, 79, 1},      {5, 1, 76, 1},      {5, 2, 74, .5f},
    {5, 2.5f, 76, .5f}, {5, 3, 71, 1},      {6, 0, 72, .5f},    {6, .5f, 74, .5f},
    {6, 1, 76, .5f},    {6, 1.5f, 77, .5f}, {6, 2, 81, 1},      {6, 3, 79, 1},
    {7, 0, 74, 1},      {7, 1, 67, .5f},    {7, 1.5f, 69, .5f}, {7, 2, 71, 1},
    {7, 3, 74, 1},
};

float At(float bar, float beat) {
    return bar * kBar + beat * kBeat;
}

// Slow-breathing triangle chords under everything.
void AddPads(Buffer& out) {
    for (int bar = 0; bar < kBars; ++bar)
        for (float midi : kChords[bar].pad) {
            Note n;
            n.wave = Wave::Triangle;
            n.hz = NoteHz(midi);
            n.held = kBar - 0.05f;
            n.envelope = {.attack = 0.3f, .decay = 0.4f, .sustain = 0.8f, .release = 0.6f};
            n.gain = 0.06f;
            n.lowPassHz = 1200;
            n.vibratoHz = 0.3f + 0.07f * midi / 12;  // a slow drift, a little different per voice
            n.vibratoCents = 4;
            out.Add(n, At(bar, 0), true);
        }
}

// Root on beat one, fifth on beat three: round sines with a touch of triangle.
void AddBass(Buffer& out) {
    for (int bar = 0; bar < kBars; ++bar)
        for (auto [beat, offset] : {std::pair{0.0f, 0.0f}, std::pair{2.0f, 7.0f}}) {
            Note n;
            n.hz = NoteHz(kChords[bar].root + offset);
            n.held = 1.6f * kBeat;
            n.envelope = {.attack = 0.01f, .decay = 0.5f, .sustain = 0.4f, .release = 0.25f};
            n.gain = 0.3f;
            out.Add(n, At(bar, beat), true);
            n.wave = Wave::Triangle;
            n.gain = 0.06f;
            out.Add(n, At(bar, beat), true);
        }
}

// A soft bell: the tone, its octave fading faster, and a little triangle warmth; then an echo
// a dotted eighth later.
void AddMelody(Buffer& out) {
    Buffer bell(kLoop);
    for (const MelodyNote& m : kMelody) {
        Note n;
        n.hz = NoteHz(m.midi);
        n.held = 0.9f * m.beats * kBeat;
        n.envelope = {.attack = 0.004f, .decay = 0.12f, .sustain = 0.35f, .release = 0.35f};
        n.gain = 0.22f;
        const float at = At(m.bar, m.beat);
        bell.Add(n, at, true);
        Note octave = n;
        octave.hz *= 2;
        octave.gain = 0.05f;
        octave.envelope.decay = 0.06f;
        octave.envelope.sustain = 0.1f;
        bell.Add(octave, at, true);
        Note warm = n;
        warm.wave = Wave::Triangle;
        warm.gain = 0.04f;
        bell.Add(warm, at, true);
    }
    out.Mix(bell, 1);
    out.Mix(bell, 0.28f, 0.75f * kBeat, true);
    out.Mix(bell, 0.08f, 1.5f * kBeat, true);
}

// A gentle kick on beats one and three and a hushed shaker on the off-beats.
void AddPercussion(Buffer& out) {
    for (int bar = 0; bar < kBars; ++bar) {
        for (float beat : {0.0f, 2.0f}) {
            Note kick;
            kick.hz = 110;
            kick.endHz = 48;
            kick.sweepSeconds = 0.08f;
            kick.held = 0.18f;
            kick.envelope = {.attack = 0.002f, .decay = 0.178f, .sustain = 0, .release = 0.002f};
            kick.gain = 0.22f;
            out.Add(kick, At(bar, beat), true);
        }
        for (int half = 0; half < 4; ++half) {
            Note shaker;
            shaker.wave = Wave::Noise;
            shaker.seed = 0x51ED2705u + static_cast<uint32_t>(bar * 4 + half);
            shaker.held = 0.045f;
            shaker.envelope = {.attack = 0.005f, .decay = 0.04f, .sustain = 0, .release = 0.002f};
            shaker.gain = 0.04f;
            shaker.highPassHz = 6000;
            shaker.lowPassHz = 11000;
            out.Add(shaker, At(bar, half + 0.5f), true);
        }
    }
}

}  // namespace

AudioClipRef MakeHubTune(std::string name) {
    Buffer tune(kLoop);
    AddPads(tune);
    AddBass(tune);
    AddMelody(tune);
    AddPercussion(tune);
    tune.LowPass(9000, true);
    tune.Normalize(0.45f);  // background music sits under the effects
    return tune.ToClip(std::move(name));
}

}  // namespace engine::synth
