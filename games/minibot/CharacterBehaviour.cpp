/*
 * Caches the rigidbody once and then overwrites its whole velocity each physics step, so fall
 * speed is zeroed too; without a body it does nothing.
 */
#include "games/minibot/CharacterBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Rigidbody.h"

void CharacterBehaviour::Start() {
    rb_ = GetComponent<engine::Rigidbody>();
}

void CharacterBehaviour::FixedUpdate() {
    engine::Rigidbody* body = rb_.get();
    if (!body) return;
    const engine::Vector3 f = transform().forward();
    body->setVelocity({f.x * MovingSpeed, 0, f.z * MovingSpeed});
}
