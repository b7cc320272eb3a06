// SuperPowerController: the super power: eight dashes that obstacles cannot stop (a chain of them
// by itself in the run, homing on the targets in the fixed modes).
#pragma once

#include "games/tumblor/PowerUpController.h"

namespace Tumblor {

class SuperPowerController : public PowerUpController {
public:
    int StepDash = 8;

protected:
    bool Refused(const PlayerController& player) const override;
    void SwitchOn(PlayerController& player) override;
    bool StopsFollowing() const override { return false; }
    bool Running(const PlayerController& player, float elapsed) const override;
    const char* EffectType() const override { return "SuperEfx"; }
};

}  // namespace Tumblor
