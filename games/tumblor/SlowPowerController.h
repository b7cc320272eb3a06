// SlowPowerController: the slow power: the game's time scale halves while it lasts, its own length
// included (so it lasts twice its Duration in real time).
#pragma once

#include "games/tumblor/PowerUpController.h"

namespace Tumblor {

class SlowPowerController : public PowerUpController {
public:
    float slowIndex = 0.5f;

protected:
    bool Refused(const PlayerController& player) const override;
    void SwitchOn(PlayerController& player) override;
    void SwitchOffFirst(PlayerController& player) override;
    const char* EffectType() const override { return "SlowEfx"; }
};

}  // namespace Tumblor
