/*
 * Moves first and turns afterwards, so a new steering direction takes effect with the following
 * frame's step.
 */
#include "games/crowd/PlayerMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "games/crowd/TouchRotateSingle.h"

void PlayerMovement::Awake() {
    if (!controller) controller = GetComponent<engine::CharacterController>();
}

void PlayerMovement::Update() {
    if (engine::CharacterController* c = controller.get())
        c->Move(transform().forward() * speed * engine::Time::deltaTime());
    engine::Vector3 at = transform().position();
    if (at.y != 0) {
        at.y = 0;
        transform().setPosition(at);
    }
    const engine::Vector3 heading = TouchRotateSingle::eulerRotation;
    // A heading of almost no length gives no direction to look along, so the rotation is left as
    // it is.
    if (engine::math::Magnitude(heading) > 1e-4f)
        transform().setRotation(engine::math::LookRotation(heading));
}
