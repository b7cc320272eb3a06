/*
 * Synthesizes the game's three short sounds and registers the functions that make them. Each
 * function lays notes into a buffer of fixed length at given start times, then finishes it into a
 * clip under its own name. Registration hands over the functions, not finished clips, and they run
 * on a background thread, so they work on local data and constants alone.
 */
#include "games/keeper/KeeperSounds.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/Synth.h"

namespace keeper::sound {

namespace {

using engine::synth::Buffer;
using engine::synth::Finish;
using engine::synth::Note;
using engine::synth::NoteHz;
using engine::synth::Pluck;
using engine::synth::Wave;

// A soft round pop with a little upward blip.
engine::AudioClipRef Button() {
    Buffer b(0.12f);
    Note pop = Pluck(Wave::Sine, 520, 0.002f, 0.07f, 0.8f, 0.01f);
    pop.endHz = 880;
    pop.sweepSeconds = 0.04f;
    b.Add(pop, 0);
    b.Add(Pluck(Wave::Triangle, 1320, 0.002f, 0.03f, 0.2f, 0.01f), 0.01f);
    return Finish(b, kButton, 0.5f, 1, 6);
}

// A falling tone over a thud: something went wrong.
engine::AudioClipRef Death() {
    Buffer b(0.8f);
    Note fall = Pluck(Wave::Square, 440, 0.005f, 0.6f, 0.35f, 0.05f);
    fall.endHz = 110;
    fall.sweepSeconds = 0.55f;
    fall.lowPassHz = 2400;
    fall.lowPassEndHz = 500;
    b.Add(fall, 0);
    Note thud = Pluck(Wave::Sine, 120, 0.003f, 0.25f, 0.9f, 0.02f);
    thud.endHz = 50;
    thud.sweepSeconds = 0.2f;
    b.Add(thud, 0);
    Note dust = Pluck(Wave::Noise, 0, 0.003f, 0.2f, 0.3f, 0.02f);
    dust.lowPassHz = 1500;
    b.Add(dust, 0.02f);
    return Finish(b, kDeath, 0.6f, 1, 20);
}

// Three bright bell notes rising: a star caught.
engine::AudioClipRef StarChime() {
    Buffer b(0.6f);
    const float notes[] = {84, 88, 91};
    for (int i = 0; i < 3; ++i) {
        // The notes start at 0, 0.06 and 0.12 s, each with a quieter triangle note on top.
        const float at = static_cast<float>(i) * 0.06f;
        b.Add(Pluck(Wave::Sine, NoteHz(notes[i]), 0.002f, 0.35f, 0.5f, 0.02f), at);
        b.Add(Pluck(Wave::Triangle, NoteHz(notes[i] + 12), 0.002f, 0.12f, 0.15f, 0.01f), at);
    }
    return Finish(b, kStar, 0.5f, 1, 20);
}

}  // namespace

void RegisterKeeperSounds() {
    // One name answers for all three, because they are registered in a single call; a new sound
    // belongs in that same call.
    if (engine::AudioClips::Has(kButton)) return;
    engine::AudioClips::RegisterInBackground(
        {{kButton, Button}, {kDeath, Death}, {kStar, StarChime}});
}

}  // namespace keeper::sound
