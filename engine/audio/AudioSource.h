// AudioSource: a component that plays a clip through the current Audio system — its main clip
// (Play / Stop / Pause / UnPause, optionally looping) and any number of overlapping one-shots.
// Volume and mute apply at once to what is playing. A disabled or destroyed source falls silent,
// and with no Audio system running nothing plays.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

class AudioBackend;

class AudioSource : public Component {
public:
    const AudioClipRef& clip() const { return clip_; }
    // A different clip (or null, which clears it) stops the main clip; one-shots play on.
    void setClip(AudioClipRef clip);

    float volume() const { return volume_; }  // 0..1
    void setVolume(float volume);             // clamped to 0..1 (logged)
    // Playback speed (1 normal, clamped to -3..3; negative plays backwards), taken by the next
    // Play and PlayOneShot. The device plays the clip resampled, so pitch 2 sounds an octave up
    // in half the time (PitchResample.h); the silent backend plays every clip at its own length.
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    // Takes effect at the next Play.
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void setMute(bool mute);
    // Plays the clip whenever the source is enabled (its object activated) and has one.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    // Starts the main clip from its beginning (restarting it if it plays). No clip: nothing.
    void Play();
    // Stops the main clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once at volume × volumeScale (>= 0), over whatever else this source plays.
    void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1);

    // The main clip is playing: false once it ends, after Stop, and while paused.
    bool isPlaying() const;
    // Seconds into the main clip; 0 when it does not play.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Voice {
        int id = -1;
        uint32_t backend = 0;  // the Audio backend serial it plays on
        float scale = 1;       // a one-shot's volume scale
    };
    // The backend the voice plays on, while it still plays there.
    static AudioBackend* Live(const Voice& voice);
    bool CanPlay(const char* what) const;
    Voice Start(const AudioClip& clip, float scale, bool loop);
    void StopVoice(Voice& voice);
    float Loudness() const { return mute_ ? 0 : volume_; }
    void ApplyVolume();

    AudioClipRef clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    bool paused_ = false;
    Voice main_;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
