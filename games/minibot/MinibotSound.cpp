#include "games/minibot/MinibotSound.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

using engine::AudioClipRef;
using engine::synth::Buffer;
using engine::synth::Finish;
using engine::synth::Note;
using engine::synth::NoteHz;
using engine::synth::Pluck;
using engine::synth::Wave;

// A mini-bot joining: a tiny rising blip, like a toy switching on.
AudioClipRef Capture() {
    Buffer b(0.12f);
    Note blip = Pluck(Wave::Square, NoteHz(84), 0.002f, 0.07f, 0.25f, 0.01f);
    blip.endHz = NoteHz(91);
    blip.sweepSeconds = 0.05f;
    blip.lowPassHz = 5000;
    b.Add(blip, 0);
    return Finish(b, minibot_sound::kCapture, 0.4f, 1, 8);
}

// A growth: a rising arpeggio with a sparkle on top.
AudioClipRef Grow() {
    Buffer b(0.6f);
    const float notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        Note n = Pluck(Wave::Triangle, NoteHz(notes[i]), 0.003f, 0.25f, 0.3f, 0.01f);
        b.Add(n, 0.06f * static_cast<float>(i));
        b.Add(Pluck(Wave::Sine, NoteHz(notes[i] + 12), 0.003f, 0.2f, 0.12f, 0.01f),
              0.06f * static_cast<float>(i));
    }
    return Finish(b, minibot_sound::kGrow, 0.55f, 1, 8);
}

// An elimination: a crunchy pop with a falling zap, a toy breaking apart.
AudioClipRef Elimination() {
    Buffer b(0.5f);
    Note pop = Pluck(Wave::Noise, 0, 0.002f, 0.18f, 0.7f, 0.01f);
    pop.lowPassHz = 7000;
    pop.lowPassEndHz = 900;
    b.Add(pop, 0);
    Note zap = Pluck(Wave::Square, 900, 0.002f, 0.3f, 0.35f, 0.01f);
    zap.endHz = 120;
    zap.sweepSeconds = 0.28f;
    zap.lowPassHz = 3000;
    b.Add(zap, 0.01f);
    b.Saturate(1.4f);
    return Finish(b, minibot_sound::kElimination, 0.6f, 1, 8);
}

// A clock tick for each of the last ten seconds.
AudioClipRef Tick() {
    Buffer b(0.1f);
    Note tick = Pluck(Wave::Sine, 1760, 0.001f, 0.04f, 0.5f, 0.01f);
    b.Add(tick, 0);
    Note click = Pluck(Wave::Noise, 0, 0.001f, 0.015f, 0.3f, 0.005f);
    click.highPassHz = 3000;
    b.Add(click, 0);
    return Finish(b, minibot_sound::kTick, 0.5f, 1, 8);
}

// The end: a short falling-then-resolving fanfare.
AudioClipRef End() {
    Buffer b(1.1f);
    const float notes[] = {79, 76, 72, 84};
    const float at[] = {0, 0.14f, 0.28f, 0.46f};
    for (int i = 0; i < 4; ++i) {
        Note n =
            Pluck(Wave::Square, NoteHz(notes[i]), 0.003f, i == 3 ? 0.55f : 0.16f, 0.25f, 0.02f);
        n.lowPassHz = 3800;
        b.Add(n, at[i]);
        b.Add(Pluck(Wave::Triangle, NoteHz(notes[i] - 12), 0.003f, i == 3 ? 0.55f : 0.16f, 0.25f,
                    0.02f),
              at[i]);
    }
    return Finish(b, minibot_sound::kEnd, 0.55f, 1, 8);
}

}  // namespace

void minibot_sound::Register() {
    for (AudioClipRef clip : {Capture(), Grow(), Elimination(), Tick(), End()})
        engine::AudioClips::Register(std::move(clip));
}

void MinibotSound::Awake() {
    instance = engine::Ref<MinibotSound>(*this);
    if (!GetComponent<engine::AudioSource>()) gameObject().AddComponent<engine::AudioSource>();
}

void MinibotSound::Play(std::string_view clip, float volume) {
    MinibotSound* self = instance.get();
    if (!self) return;
    // A sweep through a patch takes a dozen mini-bots a frame: one blip a frame says it.
    if (clip == minibot_sound::kCapture) {
        const uint64_t frame = engine::Time::frameCount();
        if (frame == self->lastCaptureFrame_) return;
        self->lastCaptureFrame_ = frame;
    }
    if (auto* source = self->GetComponent<engine::AudioSource>())
        source->PlayOneShot(engine::AudioClips::Get(clip), volume);
}
