/*
 * Plays capped one-shot effects and one music track, and keeps the music and sound switches in the
 * stored preferences. The switches are read from there at each use, with on as the default, and
 * work by muting the sources. Pausing is a separate state, which only ToggleMusic ties to the
 * music switch.
 */
#include "games/tumblor/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "games/tumblor/TumblorKeys.h"
#include "games/tumblor/TumblorPersistence.h"

namespace Tumblor {

void SoundManager::Awake() {
    KeepFirst(Instance, *this);
}

void SoundManager::Start() {
    if (!IsInstance(Instance, *this)) return;
    ApplyMusic();
    ApplySound();
}

void SoundManager::PlaySound(Sound& sound, bool isSpecialSound, bool autoScaleVolume,
                             float maxVolumeScale) {
    if (!sound.clip || sound.simultaneousPlayCount >= maxSimultaneousSounds) return;
    ++sound.simultaneousPlayCount;
    // Each copy still counted makes the next one quieter: at a scale of 1 the first plays at 1,
    // the second at 0.5 and the fourth at 0.25.
    const float volume = autoScaleVolume
                             ? maxVolumeScale / static_cast<float>(sound.simultaneousPlayCount)
                             : maxVolumeScale;
    engine::AudioSource* source =
        isSpecialSound && specialSfxSource ? specialSfxSource.get() : sfxSource.get();
    if (source) source->PlayOneShot(sound.clip, volume);
    // The record frees its place a little before the clip ends, so a run of hits keeps sounding.
    StartRoutine(Release(sound, 0.7f * sound.clip->length()));
}

engine::Routine SoundManager::Release(Sound& sound, float seconds) {
    // The record is held by reference through the wait, so it must outlive it, as the fields of
    // this class do while the manager lives.
    co_await engine::WaitSeconds{seconds};
    if (sound.simultaneousPlayCount > 0) --sound.simultaneousPlayCount;
}

void SoundManager::PlayMusic(Sound& music, bool loop) {
    engine::AudioSource* source = bgmSource.get();
    if (!source || !music.clip) return;
    source->setClip(music.clip);
    source->setLoop(loop);
    source->Play();
    // A new track has nothing to resume, even if the one before it was paused.
    musicPaused_ = false;
}

void SoundManager::PauseMusic() {
    if (engine::AudioSource* source = bgmSource.get(); source && source->isPlaying()) {
        source->Pause();
        musicPaused_ = true;
    }
}

void SoundManager::ResumeMusic() {
    if (engine::AudioSource* source = bgmSource.get(); source && musicPaused_) {
        source->UnPause();
        musicPaused_ = false;
    }
}

void SoundManager::StopMusic() {
    if (engine::AudioSource* source = bgmSource.get()) source->Stop();
    musicPaused_ = false;
}

bool SoundManager::IsMusicOff() const {
    return keys::ReadInt(keys::kMusic, 1) == 0;
}

void SoundManager::SetMusicOn(bool isOn) {
    // True when the switch really flips, as when music is off and isOn is true. It must be read
    // before the new value is stored.
    const bool changed = IsMusicOff() == isOn;
    engine::Prefs::SetInt(keys::kMusic, isOn ? 1 : 0);
    ApplyMusic();
    if (changed) MusicStatusChanged.Invoke(isOn);
}

bool SoundManager::IsSoundOff() const {
    return keys::ReadInt(keys::kSound, 1) == 0;
}

void SoundManager::SetSoundOn(bool isOn) {
    const bool changed = IsSoundOff() == isOn;
    engine::Prefs::SetInt(keys::kSound, isOn ? 1 : 0);
    ApplySound();
    if (changed) SoundStatusChanged.Invoke(isOn);
}

void SoundManager::ToggleMusic() {
    if (IsMusicOff()) {
        SetMusicOn(true);
        ResumeMusic();
    } else {
        SetMusicOn(false);
        PauseMusic();
    }
}

void SoundManager::ToggleSound() {
    // The present off state is exactly the new on state.
    SetSoundOn(IsSoundOff());
}

void SoundManager::ApplyMusic() {
    if (engine::AudioSource* source = bgmSource.get()) source->setMute(IsMusicOff());
}

void SoundManager::ApplySound() {
    const bool off = IsSoundOff();
    if (engine::AudioSource* source = sfxSource.get()) source->setMute(off);
    if (engine::AudioSource* source = specialSfxSource.get()) source->setMute(off);
}

}  // namespace Tumblor
