#include "games/tumblor/TumblorSound.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/Synth.h"

#include <array>
#include <future>

namespace dash_sound {

namespace {

namespace synth = engine::synth;
using engine::AudioClipRef;
using synth::Buffer;
using synth::Finish;
using synth::Note;
using synth::NoteHz;
using synth::Pluck;
using synth::Wave;

// A soft click: a short square blip with a tiny tail.
AudioClipRef Button() {
    Buffer b(0.09f);
    Note n = Pluck(Wave::Square, NoteHz(84), 0.002f, 0.05f, 0.35f, 0.01f);
    n.lowPassHz = 3500;
    b.Add(n, 0);
    return Finish(b, kButton, 0.5f, 1, 6);
}

// A coin: two bright bell notes a fourth apart.
AudioClipRef Coin() {
    Buffer b(0.35f);
    b.Add(Pluck(Wave::Triangle, NoteHz(88), 0.002f, 0.08f, 0.5f, 0.01f), 0);
    b.Add(Pluck(Wave::Triangle, NoteHz(93), 0.002f, 0.25f, 0.5f, 0.02f), 0.06f);
    b.Add(Pluck(Wave::Sine, NoteHz(105), 0.002f, 0.18f, 0.15f, 0.02f), 0.06f);
    return Finish(b, kCoin, 0.55f, 1, 8);
}

// A power-up: a quick rising arpeggio with a shimmer.
AudioClipRef PowerUp() {
    Buffer b(0.6f);
    const float notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i)
        b.Add(Pluck(Wave::Square, NoteHz(notes[i]), 0.003f, 0.12f, 0.22f, 0.02f),
              0.05f * static_cast<float>(i));
    Note shimmer = Pluck(Wave::Sine, NoteHz(96), 0.02f, 0.3f, 0.18f, 0.05f);
    shimmer.vibratoHz = 12;
    shimmer.vibratoCents = 40;
    b.Add(shimmer, 0.22f);
    return Finish(b, kPowerUp, 0.55f, 1, 10);
}

// The dash: a whoosh of filtered noise sweeping up.
AudioClipRef Dash() {
    Buffer b(0.22f);
    Note air = Pluck(Wave::Noise, 0, 0.01f, 0.18f, 0.6f, 0.01f);
    air.lowPassHz = 800;
    air.lowPassEndHz = 6000;
    air.highPassHz = 400;
    b.Add(air, 0);
    Note tone = Pluck(Wave::Sine, 300, 0.005f, 0.12f, 0.25f, 0.01f);
    tone.endHz = 900;
    b.Add(tone, 0);
    return Finish(b, kDash, 0.5f, 1, 8);
}

// The boss's last hit: a heavy boom with a crunch.
AudioClipRef Hit() {
    Buffer b(0.6f);
    Note boom = Pluck(Wave::Sine, 140, 0.003f, 0.4f, 0.9f, 0.02f);
    boom.endHz = 45;
    boom.sweepSeconds = 0.35f;
    b.Add(boom, 0);
    Note crunch = Pluck(Wave::Noise, 0, 0.002f, 0.2f, 0.6f, 0.02f);
    crunch.lowPassHz = 4000;
    crunch.lowPassEndHz = 600;
    b.Add(crunch, 0);
    b.Saturate(1.8f);
    return Finish(b, kHit, 0.7f, 1, 10);
}

// A sheet or a boss taking a hit: a wooden knock.
AudioClipRef Collide() {
    Buffer b(0.2f);
    Note knock = Pluck(Wave::Triangle, 220, 0.002f, 0.08f, 0.7f, 0.01f);
    knock.endHz = 140;
    b.Add(knock, 0);
    Note click = Pluck(Wave::Noise, 0, 0.001f, 0.03f, 0.4f, 0.005f);
    click.highPassHz = 1500;
    b.Add(click, 0);
    return Finish(b, kCollide, 0.6f, 1, 6);
}

// Game over: three falling notes and a low buzz.
AudioClipRef GameOver() {
    Buffer b(1.3f);
    const float notes[] = {67, 63, 58};
    for (int i = 0; i < 3; ++i) {
        Note n = Pluck(Wave::Square, NoteHz(notes[i]), 0.005f, 0.3f, 0.25f, 0.05f);
        n.lowPassHz = 2000;
        b.Add(n, 0.18f * static_cast<float>(i));
    }
    Note low = Pluck(Wave::Triangle, NoteHz(46), 0.01f, 0.7f, 0.35f, 0.1f);
    low.vibratoHz = 6;
    low.vibratoCents = 30;
    b.Add(low, 0.54f);
    return Finish(b, kGameOver, 0.55f, 1, 20);
}

AudioClipRef Tick() {
    Buffer b(0.05f);
    b.Add(Pluck(Wave::Sine, NoteHz(96), 0.001f, 0.03f, 0.4f, 0.005f), 0);
    return Finish(b, kTick, 0.35f, 0.5f, 4);
}

// The reward: a bright major fanfare.
AudioClipRef Rewarded() {
    Buffer b(1.1f);
    const float notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        b.Add(Pluck(Wave::Triangle, NoteHz(notes[i]), 0.004f, 0.5f, 0.35f, 0.05f),
              0.09f * static_cast<float>(i));
    for (float n : {72.0f, 76.0f, 79.0f, 84.0f})
        b.Add(Pluck(Wave::Sine, NoteHz(n), 0.01f, 0.7f, 0.15f, 0.1f), 0.36f);
    return Finish(b, kRewarded, 0.6f, 1, 20);
}

// A new cube: a sparkling two-note chime.
AudioClipRef Unlock() {
    Buffer b(0.8f);
    b.Add(Pluck(Wave::Sine, NoteHz(84), 0.003f, 0.5f, 0.4f, 0.05f), 0);
    b.Add(Pluck(Wave::Sine, NoteHz(91), 0.003f, 0.6f, 0.4f, 0.05f), 0.12f);
    Note glitter = Pluck(Wave::Triangle, NoteHz(103), 0.005f, 0.3f, 0.15f, 0.05f);
    glitter.vibratoHz = 14;
    glitter.vibratoCents = 50;
    b.Add(glitter, 0.12f);
    return Finish(b, kUnlock, 0.55f, 1, 15);
}

// The music: sixteen bouncy bars at 132 beats a minute — a bass on the beat, chords off it and
// a square-wave hook — as a loop whose end runs into its start.
AudioClipRef Music() {
    constexpr float beat = 60.0f / 132;
    constexpr int bars = 8;
    Buffer b(bars * 4 * beat);
    // C Am F G, twice.
    const std::array<std::array<float, 4>, 4> chords{
        {{48, 60, 64, 67}, {45, 57, 60, 64}, {41, 57, 60, 65}, {43, 59, 62, 67}}};
    for (int bar = 0; bar < bars; ++bar) {
        const auto& ch = chords[static_cast<size_t>(bar % 4)];
        const float start = static_cast<float>(bar) * 4 * beat;
        for (int k = 0; k < 4; ++k) {
            const float t = start + static_cast<float>(k) * beat;
            Note bass = Pluck(Wave::Triangle, NoteHz(ch[0]), 0.004f, 0.3f, 0.45f, 0.03f);
            b.Add(bass, t, true);
            for (int n = 1; n < 4; ++n) {
                Note chord = Pluck(Wave::Square, NoteHz(ch[static_cast<size_t>(n)]), 0.004f, 0.12f,
                                   0.06f, 0.02f);
                chord.lowPassHz = 2500;
                b.Add(chord, t + beat / 2, true);
            }
            Note hat = Pluck(Wave::Noise, 0, 0.001f, 0.03f, 0.12f, 0.005f);
            hat.highPassHz = 6000;
            b.Add(hat, t + beat / 2, true);
        }
        // The hook: the chord's notes bouncing up and back, twice a bar.
        const float hook[] = {ch[1] + 12, ch[2] + 12, ch[3] + 12, ch[2] + 12};
        for (int k = 0; k < 8; ++k) {
            Note n = Pluck(Wave::Square, NoteHz(hook[k % 4]), 0.004f, 0.18f, 0.09f, 0.03f);
            n.lowPassHz = 3500;
            b.Add(n, start + static_cast<float>(k) * beat / 2, true);
        }
    }
    b.LowPass(9000, true);
    b.Normalize(0.4f);  // music sits under the effects
    return b.ToClip(kBackground);
}

}  // namespace

void RegisterTumblorSounds() {
    for (AudioClipRef clip : {Button(), Coin(), PowerUp(), Dash(), Hit(), Collide(), GameOver(),
                              Tick(), Rewarded(), Unlock()})
        engine::AudioClips::Register(std::move(clip));
    // The tune takes a while to render: it is made beside the boot screen.
    if (!engine::AudioClips::Has(kBackground))
        engine::AudioClips::RegisterPending(kBackground,
                                            std::async(std::launch::async, Music).share());
}

}  // namespace dash_sound
