#include "shell/HubMusic.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

void HubMusic::Start() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) source = &gameObject().AddComponent<engine::AudioSource>();
    source->setClip(engine::AudioClips::Get("tune_hub"));
    source->setLoop(true);
    source->setVolume(volume);
    if (source->clip()) source->Play();
}
