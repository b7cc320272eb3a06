/*
 * Moves a stone up and down at a steady speed, with isUp and dirVer always turned together.
 * OnEnable draws a new direction for each use, and Update reverses it at the limits and pools the
 * stone once the cube is far enough past.
 */
#include "games/tumblor/FloatStoneController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "games/tumblor/ObjectPool.h"
#include "games/tumblor/TumblorShake.h"

namespace Tumblor {

void FloatStoneController::OnEnable() {
    isUp = engine::Random::Range(0, 2) == 0;
    dirVer = {0, isUp ? 1.0f : -1.0f, 0};
}

void FloatStoneController::Update() {
    engine::Transform& t = transform();
    t.Translate(dirVer * engine::Time::deltaTime() * speedVer, engine::Space::World);
    const float y = t.position().y;
    // Each limit counts only in the direction that leads to it. A stone that overshoots to 5.03
    // turns once and doesn't flip again on the next frame while still above 5.
    if (isUp && y >= maxY) {
        isUp = false;
        dirVer = {0, -1, 0};
    } else if (!isUp && y < minY) {
        isUp = true;
        dirVer = {0, 1, 0};
    }
    if (PlayerPast(t.position().x) > rangeOut)
        if (ObjectPool* pool = ObjectPool::Instance.get()) pool->PoolObject(gameObject());
}

void FloatStoneController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Player")) DoShake();
}

void FloatStoneController::DoShake() {
    // Taken at the moment of the touch, because the stone keeps moving and an earlier position
    // would be out of date.
    originalPos = transform().position();
    StartRoutine(Shake(transform(), originalPos, shakeDuration, 0.1f));
}

}  // namespace Tumblor
