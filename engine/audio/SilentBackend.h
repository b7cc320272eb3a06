// SilentBackend: plays nothing but keeps each voice's time, so that sources start, loop, end and
// report their position as they would with a device. It runs the tests, the headless app, and
// the window when no sound device opens.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <vector>

namespace engine {

class SilentBackend : public AudioBackend {
public:
    // noDevice: the device could not be opened, which is said once in the log.
    explicit SilentBackend(bool noDevice = false);

    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    float Position(int voice) const override;
    void SetMasterVolume(float volume) override { master_ = volume; }
    void SetPaused(bool paused) override { allPaused_ = paused; }
    // Non-looping voices end once their clip's length has played.
    void Advance(float realSeconds) override;

    float masterVolume() const { return master_; }
    bool paused() const { return allPaused_; }
    float Volume(int voice) const;  // 0 for an ended voice
    int voiceCount() const { return static_cast<int>(voices_.size()); }

private:
    struct Voice {
        int id;
        double length;
        double position = 0;
        float volume;
        bool loop;
        bool paused = false;
    };
    Voice* Find(int voice);
    const Voice* Find(int voice) const;

    std::vector<Voice> voices_;
    int next_ = 1;
    float master_ = 1;
    bool allPaused_ = false;
};

}  // namespace engine
