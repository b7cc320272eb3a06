/*
 * Forwards to the TimeState of the current engine, fetched afresh on every call, so nothing is
 * kept here and an engine must be current first.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

static TimeState& T() {
    return Engine::Current().time();
}

float Time::deltaTime() {
    return T().deltaTime;
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
void Time::setFixedDeltaTime(float s) {
    // Zero, negative and NaN steps are dropped without a log line, and the old step stays.
    if (s > 0) T().fixedDeltaTime = s;
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::setTimeScale(float scale) {
    if (scale < 0) {
        log::Warn("time scale {} refused: it cannot be negative", scale);
        return;
    }
    T().timeScale = scale;
}
float Time::time() {
    return static_cast<float>(T().time);
}
float Time::unscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(T().unscaledTime);
}
float Time::timeSinceLevelLoad() {
    // Subtracted as doubles and narrowed afterwards, which keeps small differences exact late in a
    // long run.
    return static_cast<float>(T().time - T().levelLoadTime);
}
uint64_t Time::frameCount() {
    return T().frameCount;
}

}  // namespace engine
