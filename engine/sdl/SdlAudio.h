// SdlAudioBackend: sound through SDL_mixer — the device opened at 44.1 kHz stereo, 32 channels
// as voices, clips converted once to the device's format and kept per clip and pitch step: a
// pitch is heard by resampling the clip when it is played (PitchResample.h). OpenSdlAudio opens
// it, or says in one log line that the game runs silently.
//
// A voice id names a channel and the play that started on it, so an id kept after its sound
// ended never reaches a later sound on the same channel.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>

namespace engine {

class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int kChannels = 32;  // voices sounding at once; a play beyond is refused
    static constexpr int kFrequency = 44100;

    ~SdlAudioBackend() override;  // stops every voice and closes the device
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    int Play(const AudioClip& clip, float volume, bool loop) override;
    int PlayAtPitch(const AudioClip& clip, float volume, bool loop, float pitch) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    // Seconds into the clip, at its own speed: a voice at pitch 2 is 1 s in after half a second;
    // one played backwards counts down from the clip's length.
    float Position(int voice) const override;
    void SetMasterVolume(float volume) override;
    void SetPaused(bool paused) override;

private:
    struct Impl;
    explicit SdlAudioBackend(std::unique_ptr<Impl> impl);
    friend std::unique_ptr<SdlAudioBackend> OpenSdlAudio();

    std::unique_ptr<Impl> impl_;
};

// The sound device, or null when it does not open (no device, SDL_AUDIODRIVER unusable, or a
// device already open through another backend), with one log line saying so. The audio then
// keeps its silent backend, and the game runs on without sound.
std::unique_ptr<SdlAudioBackend> OpenSdlAudio();

}  // namespace engine
