// FrameTap: something that watches or feeds a runtime's frames from outside the game — a
// session recorder, a replayer, a digest printer. Taps run in the order they were added.
#pragma once

namespace engine {

class FrameTap {
public:
    virtual ~FrameTap() = default;
    // Before the frame runs, with the seconds it is asked to run; gives the seconds it runs
    // (a replay gives the recorded ones).
    virtual float BeforeFrame(float dt) { return dt; }
    // After the frame has run.
    virtual void AfterFrame() {}
};

}  // namespace engine
