#include "games/crowd/CrowdSound.h"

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

// Someone joins: a bright two-note pop, short enough to repeat in a rush.
AudioClipRef Join() {
    Buffer b(0.18f);
    b.Add(Pluck(Wave::Triangle, NoteHz(84), 0.002f, 0.07f, 0.6f, 0.01f), 0);
    b.Add(Pluck(Wave::Sine, NoteHz(91), 0.002f, 0.09f, 0.5f, 0.01f), 0.05f);
    return Finish(b, crowd_sound::kJoin, 0.45f, 1, 6);
}

// A member taken from another group: a quick upward swoop with a snap.
AudioClipRef Steal() {
    Buffer b(0.25f);
    Note swoop = Pluck(Wave::Square, NoteHz(72), 0.004f, 0.16f, 0.35f, 0.01f);
    swoop.endHz = NoteHz(86);
    swoop.sweepSeconds = 0.12f;
    swoop.lowPassHz = 2600;
    b.Add(swoop, 0);
    Note snap = Pluck(Wave::Noise, 0, 0.001f, 0.04f, 0.3f, 0.005f);
    snap.highPassHz = 2000;
    b.Add(snap, 0.1f);
    return Finish(b, crowd_sound::kSteal, 0.5f, 1, 6);
}

// A leader falls: a falling tone over a soft thump.
AudioClipRef LeaderDown() {
    Buffer b(0.6f);
    Note fall = Pluck(Wave::Triangle, NoteHz(76), 0.005f, 0.45f, 0.6f, 0.02f);
    fall.endHz = NoteHz(52);
    fall.sweepSeconds = 0.4f;
    b.Add(fall, 0);
    Note thump = Pluck(Wave::Sine, 120, 0.003f, 0.2f, 0.8f, 0.01f);
    thump.endHz = 50;
    thump.sweepSeconds = 0.15f;
    b.Add(thump, 0.32f);
    return Finish(b, crowd_sound::kLeaderDown, 0.6f, 1, 10);
}

// One of the last ten seconds: a dry wooden tick.
AudioClipRef Tick() {
    Buffer b(0.08f);
    Note tick = Pluck(Wave::Sine, 1800, 0.001f, 0.03f, 0.6f, 0.005f);
    tick.endHz = 1200;
    tick.sweepSeconds = 0.02f;
    b.Add(tick, 0);
    return Finish(b, crowd_sound::kTick, 0.45f, 0.5f, 4);
}

// Time up: a whistle of two long notes.
AudioClipRef TimeUp() {
    Buffer b(0.9f);
    b.Add(Pluck(Wave::Square, NoteHz(88), 0.01f, 0.3f, 0.25f, 0.03f), 0);
    b.Add(Pluck(Wave::Square, NoteHz(88), 0.01f, 0.5f, 0.25f, 0.05f), 0.35f);
    return Finish(b, crowd_sound::kTimeUp, 0.5f, 2, 20);
}

// Defeat: three notes stepping down.
AudioClipRef Defeat() {
    Buffer b(1.1f);
    const float notes[] = {67, 63, 58};
    for (int i = 0; i < 3; ++i)
        b.Add(Pluck(Wave::Triangle, NoteHz(notes[i]), 0.01f, 0.4f, 0.5f, 0.05f),
              0.25f * static_cast<float>(i));
    return Finish(b, crowd_sound::kDefeat, 0.55f, 2, 30);
}

}  // namespace

void crowd_sound::Register() {
    for (AudioClipRef clip : {Join(), Steal(), LeaderDown(), Tick(), TimeUp(), Defeat()})
        engine::AudioClips::Register(std::move(clip));
}

void CrowdSound::Awake() {
    instance = engine::Ref<CrowdSound>(*this);
    if (!GetComponent<engine::AudioSource>()) gameObject().AddComponent<engine::AudioSource>();
}

void CrowdSound::Play(std::string_view clip, float volume) {
    CrowdSound* self = instance.get();
    if (!self) return;
    if (auto* source = self->GetComponent<engine::AudioSource>())
        source->PlayOneShot(engine::AudioClips::Get(clip), volume);
}
