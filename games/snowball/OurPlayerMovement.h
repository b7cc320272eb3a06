// OurPlayerMovement: the player's character in the snowball round. The joystick drives it, the
// release of the pointer shoots its ball once the ball is big enough; below the knock-out
// depth it uses a revive or the round is lost.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace engine {
class Joystick;
class Rigidbody;
}  // namespace engine

class OurPlayerMovement : public engine::Component {
public:
    float Speed = 0;                                // m/s at full stick
    engine::Ref<engine::Joystick> joystick;         // set by the scene, else found when it starts
    engine::Ref<engine::Rigidbody> rb;              // the character's body
    bool StopMoving = false;                        // while true the stick does not drive it
    engine::Ref<engine::GameObject> WhoShootedMe;   // the character that hit the player last
    engine::Template newball;                       // the ball made after a shot or a burst
    engine::Ref<engine::GameObject> SnowBallChild;  // the held ball found at the last release
    engine::Ref<engine::GameObject> sizeUp;         // shown for 2 s on each growth
    engine::Ref<engine::GameObject> sizeUp1;        // shown for 5 s on a revive
    engine::Ref<engine::GameObject> lose;           // the lose panel

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(engine::Collision& collision) override;

    // Credits the player with one knock-out: it grows and the camera backs off.
    void Scale();
    // A new ball from `newball`, held ahead of the character.
    void createnewball();

private:
    void Shoot();
    void KnockedOut();
};
