#include "games/snowball/BGMusic.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "games/snowball/BGMusicTune.h"

void BGMusic::Awake() {
    if (instance && instance.get() != this) {
        duplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    instance = this;
}

void BGMusic::Start() {
    if (duplicate_) return;  // the destroy lands at the end of the frame: stay silent till then
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) source = &gameObject().AddComponent<engine::AudioSource>();
    source->setClip(SnowballMusic());
    source->setLoop(true);
    source->setVolume(volume);
    if (source->clip()) source->Play();
}

bool BGMusic::Stop() {
    BGMusic* music = instance.get();
    if (!music) return false;
    engine::Destroy(music->gameObject());
    instance.reset();
    return true;
}
