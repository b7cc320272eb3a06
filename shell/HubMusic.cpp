/*
 * Start either plays the tune or sets a flag that makes Update poll the clip; the flag is cleared
 * before Play, so the tune is not restarted every frame.
 */
#include "shell/HubMusic.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace {
constexpr const char* kTune = "tune_hub";
}

void HubMusic::Start() {
    waiting_ = engine::AudioClips::Pending(kTune);
    if (!waiting_) Play();
}

void HubMusic::Update() {
    if (!waiting_ || engine::AudioClips::Pending(kTune)) return;
    waiting_ = false;
    Play();
}

void HubMusic::Play() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) source = &gameObject().AddComponent<engine::AudioSource>();
    source->setClip(engine::AudioClips::Get(kTune));
    source->setLoop(true);
    source->setVolume(volume);
    // Without a clip the source stays silent.
    if (source->clip()) source->Play();
}
