/*
 * Slows the whole game through the global time scale; a scale already below 1 refuses another
 * slow, and switching off restores 1.
 */
#include "games/tumblor/SlowPowerController.h"

#include "engine/core/Time.h"

namespace Tumblor {

bool SlowPowerController::Refused(const PlayerController&) const {
    return engine::Time::timeScale() < 1;
}

void SlowPowerController::SwitchOn(PlayerController&) {
    engine::Time::setTimeScale(slowIndex);
}

void SlowPowerController::SwitchOffFirst(PlayerController&) {
    engine::Time::setTimeScale(1);
}

}  // namespace Tumblor
