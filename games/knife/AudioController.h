// AudioController: the knife game's sound controller. It persists across the two knife scenes
// (a later one removes its own object) and plays every sound of the game, staying silent when
// the game's sound switch (Game2Manager::KSound) is off — except the button sound.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AudioController : public engine::Component {
public:
    static inline engine::Ref<AudioController> instance;

    engine::Ref<engine::AudioSource> audioSource;  // its own player
    engine::AudioClipRef btnSfx;                   // button sound
    engine::AudioClipRef timeSfx;                  // continue countdown tick
    bool isSound = true;
    engine::Ref<engine::AudioSource> inGamePlaySound;  // a looping player

    void Start() override;
    void Update() override;

    // Plays `clip` once at `vol` when the sound switch is on and a clip is given.
    void PlaySingle(const engine::AudioClipRef& clip, float vol = 1);
    // Plays the button sound whatever the switch says.
    void PlaybtnSfx();
    void PlayTimerSound();
    void StopTimerSound();

    // Null-safe calls for code that runs with or without the controller in the scene.
    static void Single(const engine::AudioClipRef& clip, float vol = 1);
    static void ButtonSound();

private:
    engine::Ref<engine::AudioSource> cameraSource_;  // the main camera's player, once found
};
