#include "games/snowball/ArenaSound.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"

namespace {

using engine::AudioClipRef;
using engine::synth::Buffer;
using engine::synth::Finish;
using engine::synth::Note;
using engine::synth::NoteHz;
using engine::synth::Pluck;
using engine::synth::Wave;

// A throw: a rising breath of filtered noise with a soft thump as the ball leaves.
AudioClipRef Shot() {
    Buffer b(0.32f);
    Note air = Pluck(Wave::Noise, 0, 0.003f, 0.25f, 0.6f, 0.01f);
    air.envelope.attack = 0.06f;
    air.lowPassHz = 900;
    air.lowPassEndHz = 4200;
    air.highPassHz = 300;
    b.Add(air, 0);
    Note thump = Pluck(Wave::Sine, 180, 0.003f, 0.09f, 0.7f, 0.01f);
    thump.endHz = 90;
    thump.sweepSeconds = 0.08f;
    b.Add(thump, 0.02f);
    return Finish(b, arena_sound::kShot, 0.55f, 1, 8);
}

// A snowball landing on someone: a dull packed-snow thud with a crunch on top.
AudioClipRef Hit() {
    Buffer b(0.3f);
    Note thud = Pluck(Wave::Sine, 140, 0.003f, 0.16f, 0.9f, 0.01f);
    thud.endHz = 60;
    thud.sweepSeconds = 0.12f;
    b.Add(thud, 0);
    Note crunch = Pluck(Wave::Noise, 0, 0.003f, 0.12f, 0.5f, 0.01f);
    crunch.lowPassHz = 3000;
    crunch.lowPassEndHz = 700;
    crunch.highPassHz = 400;
    b.Add(crunch, 0);
    b.Saturate(1.6f);
    return Finish(b, arena_sound::kHit, 0.65f, 1, 8);
}

// Two balls bursting: a bright puff of powder and a scatter of little crystal ticks.
AudioClipRef Burst() {
    Buffer b(0.5f);
    Note puff = Pluck(Wave::Noise, 0, 0.003f, 0.3f, 0.7f, 0.01f);
    puff.lowPassHz = 6000;
    puff.lowPassEndHz = 1200;
    puff.highPassHz = 600;
    b.Add(puff, 0);
    const float ticks[] = {96, 91, 100, 93, 98};
    for (int i = 0; i < 5; ++i)
        b.Add(Pluck(Wave::Triangle, NoteHz(ticks[i]), 0.003f, 0.05f, 0.18f, 0.01f),
              0.03f + 0.045f * static_cast<float>(i));
    Note boom = Pluck(Wave::Sine, 110, 0.003f, 0.12f, 0.6f, 0.01f);
    boom.endHz = 55;
    b.Add(boom, 0);
    return Finish(b, arena_sound::kBurst, 0.6f, 1, 8);
}

// Someone falls off the edge: a long whistle sliding down, far away.
AudioClipRef Fall() {
    Buffer b(0.9f);
    Note whistle;
    whistle.wave = Wave::Sine;
    whistle.hz = 1300;
    whistle.endHz = 280;
    whistle.sweepSeconds = 0.8f;
    whistle.held = 0.75f;
    whistle.envelope = {.attack = 0.02f, .decay = 0.2f, .sustain = 0.7f, .release = 0.12f};
    whistle.vibratoHz = 7;
    whistle.vibratoCents = 25;
    whistle.gain = 0.4f;
    b.Add(whistle, 0);
    Note under = whistle;
    under.wave = Wave::Triangle;
    under.hz = 650;
    under.endHz = 140;
    under.gain = 0.2f;
    b.Add(under, 0);
    return Finish(b, arena_sound::kFall, 0.5f, 1, 8);
}

// A growth: a quick rising major triad with a shimmer.
AudioClipRef Grow() {
    Buffer b(0.6f);
    const float notes[] = {67, 71, 74, 79};
    for (int i = 0; i < 4; ++i) {
        Note n = Pluck(Wave::Square, NoteHz(notes[i]), 0.003f, 0.28f, 0.22f, 0.01f);
        n.lowPassHz = 4200;
        n.lowPassEndHz = 1500;
        b.Add(n, 0.06f * static_cast<float>(i));
        b.Add(Pluck(Wave::Sine, NoteHz(notes[i] + 12), 0.003f, 0.22f, 0.1f, 0.01f),
              0.06f * static_cast<float>(i));
    }
    return Finish(b, arena_sound::kGrow, 0.55f, 1, 8);
}

}  // namespace

void arena_sound::Register() {
    engine::AudioClips::RegisterInBackground({{arena_sound::kShot, Shot},
                                              {arena_sound::kHit, Hit},
                                              {arena_sound::kBurst, Burst},
                                              {arena_sound::kFall, Fall},
                                              {arena_sound::kGrow, Grow}});
}

void ArenaSound::Awake() {
    instance = engine::Ref<ArenaSound>(*this);
    // Made on a worker since the start: waited for here, while the level loads, never in play.
    for (const char* clip : {arena_sound::kShot, arena_sound::kHit, arena_sound::kBurst,
                             arena_sound::kFall, arena_sound::kGrow})
        engine::AudioClips::Get(clip);
    if (!GetComponent<engine::AudioSource>()) gameObject().AddComponent<engine::AudioSource>();
}

void ArenaSound::Play(std::string_view clip, float volume) {
    ArenaSound* self = instance.get();
    if (!self) return;
    if (auto* source = self->GetComponent<engine::AudioSource>())
        source->PlayOneShot(engine::AudioClips::Get(clip), volume);
}
