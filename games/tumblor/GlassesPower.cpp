/*
 * Sets the player's IsGlasses flag for as long as the power lasts; the same flag refuses a second
 * pair meanwhile.
 */
#include "games/tumblor/GlassesPower.h"

#include "games/tumblor/PlayerController.h"

namespace Tumblor {

bool GlassesPower::Refused(const PlayerController& player) const {
    return player.IsGlasses;
}

void GlassesPower::SwitchOn(PlayerController& player) {
    player.IsGlasses = true;
    posItem = {0, 0.5f};
}

void GlassesPower::SwitchOffLast(PlayerController& player) {
    player.IsGlasses = false;
}

}  // namespace Tumblor
