// GlassesPower: the glasses: a guide line shows the height the cube would dash at.
#pragma once

#include "games/tumblor/PowerUpController.h"

namespace Tumblor {

class GlassesPower : public PowerUpController {
public:
protected:
    bool Refused(const PlayerController& player) const override;
    void SwitchOn(PlayerController& player) override;
    void SwitchOffLast(PlayerController& player) override;
    const char* EffectType() const override { return "GlassesLine"; }
};

}  // namespace Tumblor
