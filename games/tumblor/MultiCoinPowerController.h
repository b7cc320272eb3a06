// MultiCoinPowerController: the coin power: every coin counts twice while it lasts.
#pragma once

#include "games/tumblor/PowerUpController.h"

namespace Tumblor {

class MultiCoinPowerController : public PowerUpController {
public:
    int MultiCoin = 2;

protected:
    bool Refused(const PlayerController& player) const override;
    void SwitchOn(PlayerController& player) override;
    void SwitchOffFirst(PlayerController& player) override;
    const char* EffectType() const override { return "CoinPowerEfx"; }
};

}  // namespace Tumblor
