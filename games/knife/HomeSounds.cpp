// The knife home's sounds, synthesized on a thread of their own once the game registers its
// scenes (the home's builders wait for any not made yet): a wooden tap
// for buttons, a chime for the gift, a bright sweep for an unlock, a dull knock for a locked
// knife, a blade ring for a confirmed knife, the wheel's clicks and stop fanfare, and the
// ticking of the round's continue countdown.
#include "engine/audio/AudioClips.h"
#include "engine/audio/Synth.h"
#include "games/knife/HomeArt.h"

namespace {

using engine::AudioClipRef;
using engine::synth::Buffer;
using engine::synth::Finish;
using engine::synth::Note;
using engine::synth::NoteHz;
using engine::synth::Pluck;
using engine::synth::Wave;

// A hollow wooden tap: a falling triangle over a puff of filtered noise.
AudioClipRef ButtonTap() {
    Buffer b(0.09f);
    Note body = Pluck(Wave::Triangle, 900, 0.002f, 0.06f, 0.7f);
    body.endHz = 520;
    body.sweepSeconds = 0.03f;
    b.Add(body, 0);
    Note air = Pluck(Wave::Noise, 0, 0.002f, 0.02f, 0.25f);
    air.lowPassHz = 4000;
    air.highPassHz = 900;
    b.Add(air, 0);
    return Finish(b, home_sound::kButton, 0.5f, 1, 6);
}

// A rising major arpeggio with a sparkle on top.
AudioClipRef GiftChime() {
    Buffer b(1.0f);
    const float notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) {
        Note n = Pluck(Wave::Square, NoteHz(notes[i]), 0.002f, 0.45f, 0.3f);
        n.lowPassHz = 5000;
        n.lowPassEndHz = 1800;
        b.Add(n, 0.07f * static_cast<float>(i));
        b.Add(Pluck(Wave::Sine, NoteHz(notes[i] + 12), 0.002f, 0.3f, 0.12f),
              0.07f * static_cast<float>(i));
    }
    return Finish(b, home_sound::kGift, 0.7f, 1, 6);
}

// A bright upward sweep and a ringing fifth: something opened.
AudioClipRef Unlock() {
    Buffer b(0.8f);
    Note sweep;
    sweep.wave = Wave::Square;
    sweep.hz = NoteHz(67);
    sweep.endHz = NoteHz(91);
    sweep.sweepSeconds = 0.18f;
    sweep.held = 0.18f;
    sweep.envelope = {.attack = 0.004f, .decay = 0.1f, .sustain = 0.5f, .release = 0.05f};
    sweep.gain = 0.25f;
    sweep.lowPassHz = 6000;
    b.Add(sweep, 0);
    b.Add(Pluck(Wave::Triangle, NoteHz(84), 0.002f, 0.55f, 0.45f), 0.18f);
    b.Add(Pluck(Wave::Triangle, NoteHz(91), 0.002f, 0.55f, 0.3f), 0.18f);
    return Finish(b, home_sound::kUnlock, 0.7f, 1, 6);
}

// A low dull double knock: this one is locked.
AudioClipRef Locked() {
    Buffer b(0.3f);
    for (int i = 0; i < 2; ++i) {
        Note knock = Pluck(Wave::Sine, 220, 0.002f, 0.09f, 0.8f);
        knock.endHz = 120;
        knock.sweepSeconds = 0.06f;
        b.Add(knock, 0.11f * static_cast<float>(i));
        Note click = Pluck(Wave::Noise, 0, 0.002f, 0.015f, 0.2f);
        click.lowPassHz = 1500;
        b.Add(click, 0.11f * static_cast<float>(i));
    }
    return Finish(b, home_sound::kLock, 0.55f, 1, 6);
}

// A blade drawn: a bright metallic ring with a short swish.
AudioClipRef Confirm() {
    Buffer b(0.6f);
    Note swish = Pluck(Wave::Noise, 0, 0.002f, 0.12f, 0.35f);
    swish.highPassHz = 3000;
    swish.lowPassHz = 9000;
    swish.lowPassEndHz = 4000;
    b.Add(swish, 0);
    for (float partial : {1.0f, 2.76f, 5.4f}) {
        Note ring = Pluck(Wave::Sine, 1320 * partial, 0.002f, 0.45f / partial, 0.3f / partial);
        ring.vibratoHz = 6;
        ring.vibratoCents = 8;
        b.Add(ring, 0.04f);
    }
    return Finish(b, home_sound::kConfirm, 0.6f, 1, 6);
}

// One short blip of the random pick.
AudioClipRef RandomStep() {
    Buffer b(0.1f);
    Note blip = Pluck(Wave::Square, NoteHz(81), 0.002f, 0.07f, 0.4f);
    blip.lowPassHz = 4000;
    b.Add(blip, 0);
    return Finish(b, home_sound::kRandomStep, 0.45f, 1, 6);
}

// The wheel's peg passing the pointer.
AudioClipRef WheelTick() {
    Buffer b(0.04f);
    Note tick = Pluck(Wave::Triangle, 2400, 0.002f, 0.02f, 0.6f);
    tick.endHz = 1500;
    b.Add(tick, 0);
    return Finish(b, home_sound::kWheelTick, 0.4f, 1, 6);
}

// The wheel stopping: a short fanfare.
AudioClipRef WheelStop() {
    Buffer b(0.9f);
    const float notes[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) {
        Note n = Pluck(Wave::Square, NoteHz(notes[i]), 0.002f, i == 2 ? 0.6f : 0.14f, 0.3f);
        n.lowPassHz = 4500;
        b.Add(n, 0.1f * static_cast<float>(i));
    }
    b.Add(Pluck(Wave::Sine, NoteHz(88), 0.002f, 0.5f, 0.15f), 0.2f);
    return Finish(b, home_sound::kWheelStop, 0.65f, 1, 6);
}

// The continue countdown: a clock's tick-tock over the offer's 3.4 seconds.
AudioClipRef TimeTick() {
    Buffer b(3.5f);
    for (int i = 0; i < 10; ++i) {
        Note tick = Pluck(Wave::Triangle, i % 2 ? 1400.0f : 1800.0f, 0.002f, 0.03f, 0.6f);
        b.Add(tick, 0.34f * static_cast<float>(i));
        Note wood = Pluck(Wave::Noise, 0, 0.002f, 0.01f, 0.2f);
        wood.lowPassHz = 3000;
        b.Add(wood, 0.34f * static_cast<float>(i));
    }
    return Finish(b, home_sound::kTimeTick, 0.45f, 1, 6);
}

}  // namespace

void home_sound::Register() {
    engine::AudioClips::RegisterInBackground({{home_sound::kButton, ButtonTap},
                                              {home_sound::kGift, GiftChime},
                                              {home_sound::kUnlock, Unlock},
                                              {home_sound::kLock, Locked},
                                              {home_sound::kConfirm, Confirm},
                                              {home_sound::kRandomStep, RandomStep},
                                              {home_sound::kWheelTick, WheelTick},
                                              {home_sound::kWheelStop, WheelStop},
                                              {home_sound::kTimeTick, TimeTick}});
}
