/*
 * Holds the player's IsMagnet flag while the power lasts, which also refuses a second magnet until
 * the effect object is back.
 */
#include "games/tumblor/MagnetPowerController.h"

#include "games/tumblor/PlayerController.h"

namespace Tumblor {

bool MagnetPowerController::Refused(const PlayerController& player) const {
    return player.IsMagnet;
}

void MagnetPowerController::SwitchOn(PlayerController& player) {
    player.IsMagnet = true;
    posItem = {0.7f, 0.35f};
}

void MagnetPowerController::SwitchOffLast(PlayerController& player) {
    player.IsMagnet = false;
}

}  // namespace Tumblor
