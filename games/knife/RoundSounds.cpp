/*
 * Builds eight short effects from synthesized notes. Each maker creates a Buffer with a length in
 * seconds, adds notes to it at their start times and passes the result to Finish under the clip's
 * name. The makers work on local data alone and share no state, so they can run away from the main
 * thread. RegisterRoundSounds pairs the names with the makers and hands them over as recipes,
 * without making a sound itself.
 */
#include "games/knife/RoundSounds.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/Synth.h"

#include <utility>
#include <vector>

namespace {

using engine::synth::Buffer;
using engine::synth::Finish;
using engine::synth::Note;
using engine::synth::NoteHz;
using engine::synth::Pluck;
using engine::synth::Wave;

// A swish: band-passed noise rising in pitch.
engine::AudioClipRef Throw(const char* name) {
    Buffer b(0.16f);
    Note air = Pluck(Wave::Noise, 0, 0.03f, 0.12f, 0.6f);
    // The noise has no pitch of its own, hence the 0 above. The rise comes from the low-pass
    // moving from 2500 to 7000 Hz while the high-pass stays at 1200, so the band opens upwards.
    air.highPassHz = 1200;
    air.lowPassHz = 2500;
    air.lowPassEndHz = 7000;
    b.Add(air, 0);
    return Finish(b, name, 0.5f, 1, 6);
}

// A thud into wood: a low knock with a short woody click on top.
engine::AudioClipRef WoodHit(const char* name) {
    Buffer b(0.2f);
    Note body = Pluck(Wave::Sine, 190, 0.001f, 0.14f, 0.9f);
    // The quick fall from 190 to 90 Hz is what turns a plain sine into a knock.
    body.endHz = 90;
    body.sweepSeconds = 0.08f;
    b.Add(body, 0);
    Note knock = Pluck(Wave::Triangle, 620, 0.001f, 0.04f, 0.4f);
    knock.endHz = 300;
    b.Add(knock, 0);
    Note chip = Pluck(Wave::Noise, 0, 0.0005f, 0.03f, 0.35f);
    chip.lowPassHz = 3500;
    chip.highPassHz = 600;
    b.Add(chip, 0);
    // Saturation comes after the three layers are added, so that it drives them together as one
    // thud.
    b.Saturate(1.5f);
    return Finish(b, name, 0.75f, 1, 6);
}

// The clearing hit: the thud, a crack, and a bright rising chord.
engine::AudioClipRef LastHit(const char* name) {
    Buffer b(0.8f);
    Note body = Pluck(Wave::Sine, 150, 0.001f, 0.2f, 0.9f);
    body.endHz = 60;
    b.Add(body, 0);
    Note crack = Pluck(Wave::Noise, 0, 0.001f, 0.18f, 0.6f);
    crack.lowPassHz = 5000;
    crack.lowPassEndHz = 900;
    b.Add(crack, 0);
    // MIDI note numbers of a C major chord, C E G and the C above.
    const float notes[] = {72, 76, 79, 84};
    // The notes enter one by one at 0.08, 0.14, 0.20 and 0.26 s, just behind the thud, so the
    // chord is heard as rising.
    for (int i = 0; i < 4; ++i) {
        Note n = Pluck(Wave::Square, NoteHz(notes[i]), 0.003f, 0.35f, 0.18f);
        n.lowPassHz = 5000;
        b.Add(n, 0.08f + static_cast<float>(i) * 0.06f);
    }
    return Finish(b, name, 0.8f, 1, 6);
}

// Steel on steel: two inharmonic rings and a sharp click.
engine::AudioClipRef KnifeHit(const char* name) {
    Buffer b(0.5f);
    // 3710 is about 1.58 times 2350. Tones that are not whole multiples of each other sound like
    // metal instead of a musical note.
    b.Add(Pluck(Wave::Sine, 2350, 0.001f, 0.4f, 0.35f), 0);
    b.Add(Pluck(Wave::Sine, 3710, 0.001f, 0.28f, 0.25f), 0);
    b.Add(Pluck(Wave::Triangle, 1280, 0.001f, 0.2f, 0.3f), 0);
    Note click = Pluck(Wave::Noise, 0, 0.0005f, 0.02f, 0.5f);
    click.highPassHz = 3000;
    b.Add(click, 0);
    return Finish(b, name, 0.7f, 1, 6);
}

// A juicy squelch and a little two-note sparkle.
engine::AudioClipRef AppleHit(const char* name) {
    Buffer b(0.4f);
    Note squish = Pluck(Wave::Noise, 0, 0.002f, 0.1f, 0.5f);
    squish.lowPassHz = 1800;
    squish.lowPassEndHz = 400;
    b.Add(squish, 0);
    b.Add(Pluck(Wave::Sine, NoteHz(84), 0.002f, 0.12f, 0.3f), 0.05f);
    b.Add(Pluck(Wave::Sine, NoteHz(91), 0.002f, 0.2f, 0.3f), 0.12f);
    return Finish(b, name, 0.7f, 1, 6);
}

// A low brass-like swell with a drum: the boss arrives.
engine::AudioClipRef BossStart(const char* name) {
    Buffer b(1.6f);
    // Root, fifth and octave with no third, so the chord is neither major nor minor.
    const float chord[] = {45, 52, 57};
    for (float m : chord) {
        Note n;
        n.wave = Wave::Square;
        n.hz = NoteHz(m);
        n.held = 1.1f;
        n.envelope = {.attack = 0.25f, .decay = 0.3f, .sustain = 0.7f, .release = 0.4f};
        n.gain = 0.2f;
        // The low-pass opens from 600 to 1800 Hz as the slow attack lets the notes in, which gives
        // the swell. Held for 1.1 s and released over 0.4 s, they end inside the 1.6 s buffer.
        n.lowPassHz = 600;
        n.lowPassEndHz = 1800;
        n.vibratoHz = 5;
        n.vibratoCents = 12;
        b.Add(n, 0);
    }
    // Three drum beats, at 0, 0.45 and 0.9 s.
    for (int i = 0; i < 3; ++i) {
        Note drum = Pluck(Wave::Sine, 110, 0.001f, 0.25f, 0.9f);
        drum.endHz = 45;
        b.Add(drum, static_cast<float>(i) * 0.45f);
    }
    return Finish(b, name, 0.8f, 1, 6);
}

// A victory fanfare.
engine::AudioClipRef BossEnd(const char* name) {
    Buffer b(1.3f);
    const float notes[] = {67, 72, 76, 79, 84};
    // Start times matching the notes above one for one; the loop's count of 5 must change with
    // both arrays. The last note waits a little longer and rings on.
    const float at[] = {0, 0.12f, 0.24f, 0.36f, 0.52f};
    for (int i = 0; i < 5; ++i) {
        Note n = Pluck(Wave::Square, NoteHz(notes[i]), 0.004f, i == 4 ? 0.7f : 0.2f, 0.22f);
        n.lowPassHz = 4500;
        b.Add(n, at[i]);
        // A quiet sine an octave up (12 semitones) brightens each note.
        b.Add(Pluck(Wave::Sine, NoteHz(notes[i] + 12), 0.004f, 0.25f, 0.1f), at[i]);
    }
    return Finish(b, name, 0.8f, 1, 6);
}

// A falling, fading motif.
engine::AudioClipRef GameOver(const char* name) {
    Buffer b(1.3f);
    const float notes[] = {67, 63, 60, 55};
    for (int i = 0; i < 4; ++i) {
        Note n = Pluck(Wave::Triangle, NoteHz(notes[i]), 0.005f, i == 3 ? 0.8f : 0.25f, 0.45f);
        // Just the last, long note wavers; for the others a rate of 0 leaves the depth below
        // without effect.
        n.vibratoHz = i == 3 ? 6.0f : 0.0f;
        n.vibratoCents = 20;
        b.Add(n, static_cast<float>(i) * 0.18f);
    }
    return Finish(b, name, 0.75f, 1, 6);
}

}  // namespace

void RegisterRoundSounds() {
    using Maker = engine::AudioClipRef (*)(const char*);
    const std::pair<const char*, Maker> sounds[] = {
        {"knife/throw", Throw},      {"knife/wood_hit", WoodHit},
        {"knife/last_hit", LastHit}, {"knife/knife_hit", KnifeHit},
        {"knife/apple", AppleHit},   {"knife/boss_start", BossStart},
        {"knife/boss_end", BossEnd}, {"knife/game_over", GameOver}};
    std::vector<engine::ClipRecipe> recipes;
    // Each recipe keeps its own copies of the name pointer and the function pointer, because the
    // local array is gone once this function returns. The names are string literals, so the
    // pointers stay valid.
    for (auto [name, make] : sounds)
        recipes.push_back({name, [name = name, make = make] { return make(name); }});
    engine::AudioClips::RegisterInBackground(std::move(recipes));
}
