#include "engine/sdl/FrameClock.h"

#include <SDL.h>

namespace engine {
namespace {

// Sleeping closer than this to the deadline risks waking after it.
constexpr double kSpinSeconds = 0.002;

double Seconds(uint64_t counts) {
    return static_cast<double>(counts) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

int FrameClock::CapFor(int targetFrameRate, int vSyncCount, bool vsyncPaces, int refreshRate) {
    if (targetFrameRate > 0) return targetFrameRate;
    // Vertical sync already paces the loop; the cap only keeps a refresh that never comes (a
    // virtual display, a hidden window) from spinning the loop flat out.
    if (vSyncCount > 0 && vsyncPaces && refreshRate > 0) return refreshRate / vSyncCount;
    return kDefaultRate;
}

float FrameClock::Tick() {
    const uint64_t now = SDL_GetPerformanceCounter();
    const float dt = last_ == 0 ? 1.0f / kDefaultRate : static_cast<float>(Seconds(now - last_));
    last_ = now;
    return dt;
}

void FrameClock::WaitForNextFrame(int rate) const {
    if (rate < 1 || last_ == 0) return;
    const double deadline = Seconds(last_) + 1.0 / rate;
    for (;;) {
        const double left = deadline - Seconds(SDL_GetPerformanceCounter());
        if (left <= 0) return;
        if (left > kSpinSeconds) SDL_Delay(static_cast<Uint32>((left - kSpinSeconds) * 1000));
    }
}

}  // namespace engine
