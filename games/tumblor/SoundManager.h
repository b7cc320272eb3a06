// SoundManager: the dash game's sounds, one record per effect, with a cap on the copies of
// each that play at once, the music and the two switches stored under "MusicPreference" and
// "SoundPreference". A service that survives scene loads until the game is left.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class AudioSource;
}

namespace Tumblor {

class SoundManager : public engine::Component {
public:
    struct Sound {
        engine::AudioClipRef clip;
        int simultaneousPlayCount = 0;
    };

    static inline engine::Ref<SoundManager> Instance;
    static inline engine::Event<bool> MusicStatusChanged;
    static inline engine::Event<bool> SoundStatusChanged;

    Sound background, button, coin, powerUp, dash, hit, collide, gameOver, tick, rewarded, unlock;
    int maxSimultaneousSounds = 4;  // set in the scene
    engine::Ref<engine::AudioSource> bgmSource, sfxSource, specialSfxSource;

    void Awake() override;
    void Start() override;

    void PlaySound(Sound& sound, bool isSpecialSound = false, bool autoScaleVolume = true,
                   float maxVolumeScale = 1);
    void PlayMusic(Sound& music, bool loop = true);
    void PauseMusic();
    void ResumeMusic();
    void StopMusic();
    bool MusicPaused() const { return musicPaused_; }

    bool IsMusicOff() const;
    void SetMusicOn(bool isOn);
    bool IsSoundOff() const;
    void SetSoundOn(bool isOn);
    void ToggleMusic();
    void ToggleSound();

private:
    engine::Routine Release(Sound& sound, float seconds);
    void ApplyMusic();
    void ApplySound();
    bool musicPaused_ = false;
};

}  // namespace Tumblor
