#include "engine/audio/SynthClips.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthTune.h"

#include <vector>

namespace engine {
namespace {

using synth::Buffer;
using synth::Envelope;
using synth::Finish;
using synth::Note;
using synth::NoteHz;
using synth::Pluck;
using synth::Wave;

// A dry, short tap: a high sine that drops in pitch, and a breath of filtered noise.
AudioClipRef Click() {
    Buffer b(0.05f);
    Note tone = Pluck(Wave::Sine, 2000, 0.0015f, 0.035f, 0.7f);
    tone.endHz = 1100;
    tone.sweepSeconds = 0.015f;
    b.Add(tone, 0);
    Note air = Pluck(Wave::Noise, 0, 0.0005f, 0.012f, 0.2f);
    air.lowPassHz = 6000;
    air.highPassHz = 2000;
    b.Add(air, 0);
    return Finish(b, "click", 0.55f, 1, 4);
}

// A bright chime: a short B5, then a ringing E6 with a sparkle two octaves up.
AudioClipRef Coin() {
    Buffer b(0.5f);
    Note first;
    first.wave = Wave::Square;
    first.hz = NoteHz(83);
    first.held = 0.07f;
    first.envelope = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.6f, .release = 0.012f};
    first.gain = 0.35f;
    first.lowPassHz = 7000;
    b.Add(first, 0);
    Note second = Pluck(Wave::Square, NoteHz(88), 0.002f, 0.42f, 0.35f);
    second.lowPassHz = 7000;
    second.lowPassEndHz = 2200;  // the ring darkens as it fades
    b.Add(second, 0.07f);
    b.Add(Pluck(Wave::Sine, NoteHz(100), 0.002f, 0.25f, 0.12f), 0.07f);
    return Finish(b, "coin", 0.7f, 1, 6);
}

// A punch: a falling low thump, a knock in the middle and a short crack of noise, rounded off
// by saturation so it hits hard without clipping.
AudioClipRef Hit() {
    Buffer b(0.26f);
    Note body = Pluck(Wave::Sine, 160, 0.002f, 0.22f, 0.9f);
    body.endHz = 45;
    body.sweepSeconds = 0.12f;
    b.Add(body, 0);
    Note knock = Pluck(Wave::Triangle, 320, 0.001f, 0.06f, 0.35f);
    knock.endHz = 90;
    knock.sweepSeconds = 0.05f;
    b.Add(knock, 0);
    Note crack = Pluck(Wave::Noise, 0, 0.001f, 0.05f, 0.5f);
    crack.lowPassHz = 4000;
    crack.lowPassEndHz = 800;
    b.Add(crack, 0);
    b.Saturate(2);
    return Finish(b, "hit", 0.8f, 1, 8);
}

// Air rushing past: noise that swells while its filter opens, then fades while it closes.
AudioClipRef Whoosh() {
    Buffer b(0.5f);
    Note near;
    near.wave = Wave::Noise;
    near.held = 0.22f;
    near.envelope = {.attack = 0.2f, .decay = 0, .sustain = 1, .release = 0.08f};
    near.gain = 0.7f;
    near.lowPassHz = 350;
    near.lowPassEndHz = 2800;
    near.highPassHz = 200;
    b.Add(near, 0);
    Note away = near;
    away.seed = 0x2545F491u;
    away.held = 0.04f;
    away.envelope = {.attack = 0.06f, .decay = 0, .sustain = 1, .release = 0.25f};
    away.lowPassHz = 2800;
    away.lowPassEndHz = 400;
    b.Add(away, 0.18f);
    return Finish(b, "whoosh", 0.6f, 3, 10);
}

// A warm voice for the jingles: a triangle with a little softened square for edge.
void AddWarm(Buffer& b, Note n, float at) {
    n.wave = Wave::Triangle;
    b.Add(n, at);
    n.wave = Wave::Square;
    n.gain *= 0.35f;
    n.lowPassHz = 3500;
    b.Add(n, at);
}

// C5 E5 G5 rising into a held C6 chord with a slight vibrato.
AudioClipRef Win() {
    Buffer b(1.0f);
    const float steps[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i)
        AddWarm(b, Pluck(Wave::Triangle, NoteHz(steps[i]), 0.004f, 0.35f, 0.4f), 0.09f * i);
    Note top;
    top.hz = NoteHz(84);
    top.held = 0.35f;
    top.envelope = {.attack = 0.006f, .decay = 0.15f, .sustain = 0.5f, .release = 0.35f};
    top.gain = 0.45f;
    top.vibratoHz = 5.5f;
    top.vibratoCents = 12;
    AddWarm(b, top, 0.27f);
    for (float chord : {79.0f, 88.0f}) {
        Note under = top;
        under.hz = NoteHz(chord);
        under.gain = 0.15f;
        AddWarm(b, under, 0.27f);
    }
    return Finish(b, "win", 0.75f, 1, 12);
}

// G4 F#4 F4, then an E4 that sags and wobbles: the sound of a lost round.
AudioClipRef Lose() {
    Buffer b(1.8f);
    Note step;
    step.held = 0.22f;
    step.envelope = {.attack = 0.01f, .decay = 0.1f, .sustain = 0.7f, .release = 0.06f};
    step.gain = 0.4f;
    const float steps[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) {
        step.hz = NoteHz(steps[i]);
        AddWarm(b, step, 0.28f * i);
    }
    Note last = step;
    last.hz = NoteHz(64);
    last.endHz = NoteHz(62);
    last.held = 0.6f;
    last.envelope.release = 0.3f;
    last.vibratoHz = 6;
    last.vibratoCents = 25;
    AddWarm(b, last, 0.84f);
    b.LowPass(2500);
    return Finish(b, "lose", 0.7f, 1, 15);
}

// A quiet, high knock, like a clock.
AudioClipRef Tick() {
    Buffer b(0.03f);
    b.Add(Pluck(Wave::Sine, 2400, 0.0008f, 0.012f, 0.5f), 0);
    Note air = Pluck(Wave::Noise, 0, 0.0005f, 0.006f, 0.15f);
    air.lowPassHz = 8000;
    air.highPassHz = 3000;
    b.Add(air, 0);
    return Finish(b, "tick", 0.35f, 0.5f, 3);
}

}  // namespace

void RegisterSynthClips() {
    // Nothing the first frame shows needs them, and together they take a good part of a second
    // of one core (the tune most of it): the effects first, since a tap may ask for one early.
    std::vector<ClipRecipe> recipes{{"click", Click},   {"coin", Coin}, {"hit", Hit},
                                    {"whoosh", Whoosh}, {"win", Win},   {"lose", Lose},
                                    {"tick", Tick}};
    recipes.push_back({"tune_hub", [] { return synth::MakeHubTune("tune_hub"); }});
    AudioClips::RegisterInBackground(std::move(recipes));
}

}  // namespace engine
