/*
 * Moves a bar in world space by its direction and speed, and shakes it when the player touches it.
 */
#include "games/tumblor/StoneBarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "games/tumblor/TumblorShake.h"

namespace Tumblor {

void StoneBarController::Start() {
    SpeedVer = 3;
}

void StoneBarController::Update() {
    transform().Translate(DirVer * SpeedVer * engine::Time::deltaTime(), engine::Space::World);
}

void StoneBarController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Player")) DoShake();
}

void StoneBarController::DoShake() {
    // Taken at each touch, because the bar has moved on since the last one and the shake needs its
    // present place.
    originalPos = transform().position();
    StartRoutine(Shake(transform(), originalPos, shakeDuration, 0.1f));
}

}  // namespace Tumblor
