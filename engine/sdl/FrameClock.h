// FrameClock: the window's real clock. Each frame it reports the seconds since the previous
// one, and it holds the loop to a frame rate: the engine's targetFrameRate, or 60 frames a
// second when that is -1 ("as fast as the display allows") and vertical sync does not pace the
// loop itself. It sleeps with SDL_Delay and spins the last couple of milliseconds, since a
// sleep may overshoot by a whole scheduler tick.
#pragma once

#include <cstdint>

namespace engine {

class FrameClock {
public:
    static constexpr int kDefaultRate = 60;

    // Frames a second to hold the loop to. `targetFrameRate` as the engine has it (-1 or 0:
    // unset); `vSyncCount` 0 (off) or n (every n-th refresh); `vsyncPaces` whether the renderer
    // accepted vertical sync; `refreshRate` of the display in Hz (0: unknown).
    static int CapFor(int targetFrameRate, int vSyncCount, bool vsyncPaces, int refreshRate);

    // Seconds since the previous call (the first call: one frame at the default rate).
    float Tick();
    // The next Tick counts as a first one again: the time since the last is not a frame's (the
    // window slept through it).
    void Restart() { last_ = 0; }
    // Waits until 1/rate seconds have passed since the last Tick. A rate below 1 waits not.
    void WaitForNextFrame(int rate) const;

private:
    uint64_t last_ = 0;  // performance counter at the last Tick; 0 before the first
};

}  // namespace engine
