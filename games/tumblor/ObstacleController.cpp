/*
 * Shakes a piece at its first touch by the player and pools it once the player is more than
 * rangeOut past it. Pooled copies are reused, not rebuilt, so OnEnable clears the shake count for
 * each new trip.
 */
#include "games/tumblor/ObstacleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "games/tumblor/ObjectPool.h"
#include "games/tumblor/TumblorShake.h"

namespace Tumblor {

void ObstacleController::OnEnable() {
    numberShake = 0;
}

void ObstacleController::Update() {
    if (PlayerPast(transform().position().x) > rangeOut)
        if (ObjectPool* pool = ObjectPool::Instance.get()) pool->PoolObject(gameObject());
}

void ObstacleController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player") || numberShake > 0) return;
    DoShake();
    ++numberShake;
}

void ObstacleController::DoShake() {
    originalPos = transform().position();
    StartRoutine(Shake(transform(), originalPos, shakeDuration, 0.1f));
}

}  // namespace Tumblor
