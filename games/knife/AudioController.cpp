/*
 * Sets volumes every frame from the app-wide sound switch, and plays single sounds and the
 * countdown tick through one player of its own. The static calls forward to the surviving instance
 * and do nothing when there is none. Two switches are at work: AllSoundPlay drives the volumes,
 * while KSound decides whether a sound is started at all.
 */
#include "games/knife/AudioController.h"

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "games/knife/Game2Manager.h"
#include "games/knife/KnifePersistence.h"
#include "shell/GlobalValue.h"

namespace {

void SetVolume(engine::AudioSource* source, float volume) {
    // Null is skipped here, so callers can pass the result of a component lookup unchecked.
    if (source) source->setVolume(volume);
}

}  // namespace

void AudioController::Start() {
    // A later controller stops here, before it can touch the shared switch below.
    if (!KeepFirst(instance, *this)) return;
    audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = &gameObject().AddComponent<engine::AudioSource>();
    GlobalValue::AllSoundPlay(true);
    // The stored setting is read in this scene only; started in another, the controller keeps
    // isSound as it was.
    if (engine::ActiveSceneName() == "3.Start") isSound = engine::Prefs::GetInt("IsSound", 1) == 1;
}

void AudioController::Update() {
    const std::string& scene = engine::ActiveSceneName();
    // In any other scene the volumes are left as they are.
    if (scene != "3.Start" && scene != "1.Home") return;
    const float volume = GlobalValue::AllSoundPlay() ? 1.0f : 0.0f;
    // The camera is looked up again only once its player is gone: each scene brings its own.
    if (!cameraSource_)
        if (engine::GameObject* camera = engine::Find("Main Camera"))
            cameraSource_ = camera->GetComponent<engine::AudioSource>();
    SetVolume(cameraSource_.get(), volume);
    SetVolume(audioSource.get(), volume);
    for (engine::Transform* child : transform().children())
        SetVolume(child->gameObject().GetComponent<engine::AudioSource>(), volume);
    // Given the return above, this means scene "1.Home": the looping player is stopped there if it
    // is still running.
    if (volume > 0 && scene != "3.Start" && isSound && inGamePlaySound &&
        inGamePlaySound->isPlaying())
        inGamePlaySound->Stop();
}

void AudioController::PlaySingle(const engine::AudioClipRef& clip, float vol) {
    if (Game2Manager::KSound() && clip && audioSource) audioSource->PlayOneShot(clip, vol);
}

void AudioController::PlaybtnSfx() {
    if (audioSource && btnSfx) audioSource->PlayOneShot(btnSfx);
}

void AudioController::PlayTimerSound() {
    if (!Game2Manager::KSound() || !audioSource) return;
    // The tick occupies the player's clip slot, while the other sounds go through PlayOneShot and
    // leave that slot alone.
    audioSource->setClip(timeSfx);
    audioSource->Play();
}

void AudioController::StopTimerSound() {
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->setClip(nullptr);
}

void AudioController::Single(const engine::AudioClipRef& clip, float vol) {
    if (AudioController* a = instance.get()) a->PlaySingle(clip, vol);
}

void AudioController::ButtonSound() {
    if (AudioController* a = instance.get()) a->PlaybtnSfx();
}
