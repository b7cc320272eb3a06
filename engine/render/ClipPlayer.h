// ClipPlayer: the playhead of one clip on one object, shared by Animator and Animation. It
// advances time, fires the events passed on the way and poses the object. The clip itself is
// handed in on every call, so the player never holds on to a clip its owner may move.
#pragma once

#include "engine/render/AnimationClip.h"

#include <cstdint>

namespace engine {

class ClipPlayer {
public:
    // Puts the playhead at `seconds` into a clip; events exactly there fire on the next Advance.
    void Start(float seconds);
    // Moves on by `dt` seconds (>= 0), firing the events passed, then poses the object. Stops
    // early, without posing, when a callback started another clip (serial() changed).
    void Advance(const AnimationClip& clip, GameObject& object, float dt);
    // Poses the object at the playhead.
    void Sample(const AnimationClip& clip, GameObject& object) const;

    // Seconds since Start, growing past the length (loops included).
    double time() const { return time_; }
    // time over length: 0 at the start, 1 at the end of the first pass, 2.5 halfway through the
    // third pass of a loop. A clip of length 0 reads 1.
    float NormalizedTime(const AnimationClip& clip) const;
    // Time into the clip, 0 .. length, where the object is posed.
    float ClipTime(const AnimationClip& clip) const;
    // Bumps at every Start, so a caller can tell that a callback switched clips.
    uint64_t serial() const { return serial_; }

private:
    double time_ = 0;
    bool fresh_ = true;  // no Advance since Start: events at the start point still fire
    uint64_t serial_ = 0;
};

}  // namespace engine
