// MagnetPowerController: the magnet: a suction area around the cube draws coins in.
#pragma once

#include "games/tumblor/PowerUpController.h"

namespace Tumblor {

class MagnetPowerController : public PowerUpController {
public:
protected:
    bool Refused(const PlayerController& player) const override;
    void SwitchOn(PlayerController& player) override;
    void SwitchOffLast(PlayerController& player) override;
    const char* EffectType() const override { return "SuctionArea"; }
};

}  // namespace Tumblor
