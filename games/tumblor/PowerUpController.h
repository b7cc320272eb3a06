// PowerUpController: what the five power-ups share. Touched by the cube (and not refused), it
// rides on the cube as an icon, switches its effect on, shows its effect object, and at the end
// switches the effect off, puts everything back in the pool and frees its place in the count.
// A refused one that stays on the cube is taken as soon as its kind is free.
#pragma once

#include "engine/core/Object.h"
#include "games/tumblor/CollectUnitController.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Tumblor {

class PlayerController;

class PowerUpController : public CollectUnitController {
public:
    float Duration = 5;  // seconds of game time, set in the scene
    std::vector<engine::Ref<engine::GameObject>> itemList;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

protected:
    virtual bool Refused(const PlayerController& player) const = 0;
    virtual void SwitchOn(PlayerController& player) = 0;
    // Before the effect objects go back (time scale, coin multiplier).
    virtual void SwitchOffFirst(PlayerController&) {}
    // After they went back (the player's flags).
    virtual void SwitchOffLast(PlayerController&) {}
    virtual const char* EffectType() const = 0;
    // The timed power-ups stop following when picked up; the super one keeps its course.
    virtual bool StopsFollowing() const { return true; }
    // Whether the effect is still running (the super power counts dashes, not time).
    virtual bool Running(const PlayerController& player, float elapsed) const;

private:
    void TryPickUp(engine::Collider2D& other);
    engine::Routine RunPowerUp();
};

}  // namespace Tumblor
