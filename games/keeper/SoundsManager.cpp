/*
 * Plays each clip on its own temporary copy of the base source, and a routine started with each
 * copy destroys it when playback ends. Muting acts on the listener's volume, so a muted sound
 * still starts and runs out as usual.
 */
#include "games/keeper/SoundsManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

void SoundsManager::Update() {
    const float volume = audioEnabled ? 1.0f : 0.0f;
    if (engine::AudioListener::volume() != volume) engine::AudioListener::setVolume(volume);
}

void SoundsManager::PlayEntry(size_t index) {
    // An index beyond the list plays nothing.
    if (index < gameSounds.size()) Play(gameSounds[index]);
}

void SoundsManager::Play(const engine::AudioClipRef& clip) {
    if (!clip || !baseSource || !gameObject().activeInHierarchy()) return;
    engine::GameObject& copy = engine::Instantiate(baseSource, &transform());
    copy.setName(clip->name());
    engine::AudioSource* source = copy.GetComponent<engine::AudioSource>();
    if (!source) {
        engine::Destroy(copy);
        return;
    }
    source->setClip(clip);
    source->Play();
    StartRoutine(RemoveWhenSilent(copy));
}

engine::Routine SoundsManager::RemoveWhenSilent(engine::Ref<engine::GameObject> copy) {
    while (true) {
        co_await engine::EndOfFrame{};
        // The reference is looked up again after every wait, because the copy may have been
        // destroyed during the frame.
        engine::GameObject* live = copy.get();
        if (!live) co_return;
        engine::AudioSource* source = live->GetComponent<engine::AudioSource>();
        if (!source || !source->isPlaying()) {
            engine::Destroy(*live);
            co_return;
        }
    }
}
