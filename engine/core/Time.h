// Time: the frame clock of the running engine. Scaled values freeze at time scale 0.
#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
    float deltaTime = 0;  // scaled seconds of this frame (the fixed step inside FixedUpdate)
    float unscaledDeltaTime = 0;       // real seconds of this frame
    float fixedDeltaTime = 0.02f;      // seconds per fixed step
    float maximumDeltaTime = 0.3333f;  // a longer frame is cut to this before scaling
    float timeScale = 1;               // global; survives scene loads
    double time = 0;                   // scaled seconds since start
    double unscaledTime = 0;           // real seconds since start
    double fixedTime = 0;
    double levelLoadTime = 0;  // `time` when the active scene loaded
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

// Static view of the running engine's clock.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    static float timeScale();
    static void setTimeScale(float scale);  // negative values are refused
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float timeSinceLevelLoad();
    static uint64_t frameCount();
};

}  // namespace engine
