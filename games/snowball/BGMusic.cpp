/*
 * Keeps a single looping music source alive across scene loads: Awake settles which copy survives,
 * Update polls until the rendered clip arrives and starts it once, and Stop ends it.
 */
#include "games/snowball/BGMusic.h"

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

void BGMusic::Update() {
    if (duplicate_ || playing_) return;  // a duplicate's destroy lands at the end of the frame
    engine::AudioClipRef clip = SnowballMusicIfReady();
    if (!clip) return;
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) source = &gameObject().AddComponent<engine::AudioSource>();
    source->setClip(std::move(clip));
    source->setLoop(true);
    source->setVolume(volume);
    source->Play();
    playing_ = true;
}

bool BGMusic::Stop() {
    BGMusic* music = instance.get();
    if (!music) return false;
    engine::Destroy(music->gameObject());
    // The destroy lands only at the end of the frame; clearing the reference now lets a copy that
    // wakes before then take over.
    instance.reset();
    return true;
}
