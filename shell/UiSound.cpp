/*
 * Looks up one named source in the running engine, makes it on first use and plays each clip on it
 * as a one-shot.
 */
#include "shell/UiSound.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace {
constexpr const char* kSourceName = "UiSound";
}

void PlayUiSound(std::string_view clip) {
    // Without a running engine there is nowhere to keep a source, so the request is dropped.
    if (!engine::Engine::HasCurrent()) return;
    engine::Engine& engine = engine::Engine::Current();
    engine::GameObject* object = engine.Find(kSourceName);
    if (!object) {
        object = &engine.CreateObject(kSourceName, nullptr, &engine.persistentScene());
        object->AddComponent<engine::AudioSource>();
    }
    // The source was given to the object when it was made, so only the clip needs a check.
    if (auto clipRef = engine::AudioClips::Get(clip))
        object->GetComponent<engine::AudioSource>()->PlayOneShot(clipRef);
}
