/*
 * Grants a budget of dashes instead of a time: the power runs until the player's StepDash is used
 * up, however long that takes.
 */
#include "games/tumblor/SuperPowerController.h"

#include "games/tumblor/PlayerController.h"

namespace Tumblor {

bool SuperPowerController::Refused(const PlayerController& player) const {
    return player.IsSuper;
}

void SuperPowerController::SwitchOn(PlayerController& player) {
    player.IsSuper = true;
    player.StepDash = StepDash;
}

bool SuperPowerController::Running(const PlayerController& player, float) const {
    return player.StepDash > 0;
}

}  // namespace Tumblor
