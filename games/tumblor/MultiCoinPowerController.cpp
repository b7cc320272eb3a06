/*
 * Sets the player's coin multiplier to its own MultiCoin and later back to 1; a multiplier of 2 or
 * more refuses another.
 */
#include "games/tumblor/MultiCoinPowerController.h"

#include "games/tumblor/PlayerController.h"

namespace Tumblor {

bool MultiCoinPowerController::Refused(const PlayerController& player) const {
    return player.MultiCoin >= 2;
}

void MultiCoinPowerController::SwitchOn(PlayerController& player) {
    player.MultiCoin = MultiCoin;
}

void MultiCoinPowerController::SwitchOffFirst(PlayerController& player) {
    player.MultiCoin = 1;
}

}  // namespace Tumblor
