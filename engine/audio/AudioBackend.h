// AudioBackend: what sources play through — a sound device, or the silent stand-in that only
// keeps time. Voices are ids the backend gives out; a voice that has ended or was stopped reads
// as not playing, and calls on it do nothing.
#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts the clip at `volume` (0..1); with `loop` it plays until stopped. Returns the
    // voice, or -1 when it cannot play.
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    // Play at `pitch`: the speed it plays at, and so its length and tone (2: an octave up in
    // half the time; negative: backwards; PitchResample.h). A backend that cannot change the
    // pitch — the silent one — plays the clip at its own speed.
    virtual int PlayAtPitch(const AudioClip& clip, float volume, bool loop, float pitch) {
        (void)pitch;
        return Play(clip, volume, loop);
    }
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;  // 0..1
    // The voice has neither ended nor been stopped; a paused voice still counts.
    virtual bool IsPlaying(int voice) const = 0;
    // Seconds into the clip (a looping voice starts again from 0); 0 for an ended voice.
    virtual float Position(int voice) const = 0;
    // Scales every voice (0..1).
    virtual void SetMasterVolume(float volume) = 0;
    // Holds every voice where it is, and lets them go on again.
    virtual void SetPaused(bool paused) = 0;
    // Real seconds since the last call, once a frame. A device keeps its own clock and ignores it.
    virtual void Advance(float realSeconds) { (void)realSeconds; }
};

}  // namespace engine
