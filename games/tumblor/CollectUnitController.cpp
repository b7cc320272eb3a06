/*
 * Moves a collectable in one of three ways: riding at an offset from the cube, flying towards it,
 * or staying where it is. OnEnable resets the state and, outside mode 0, starts Falling, which
 * ends by switching to flight. Update applies the current state and hands items left behind to the
 * pool.
 */
#include "games/tumblor/CollectUnitController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/tumblor/GameManager.h"
#include "games/tumblor/ObjectPool.h"
#include "games/tumblor/PlayerController.h"
#include "games/tumblor/TumblorShake.h"

namespace Tumblor {

void CollectUnitController::Awake() {
    isFixed = isFollow_ = false;
}

void CollectUnitController::OnEnable() {
    speedFollow = 5;
    // Pooled items are enabled again and again, so flags left from the last use must be cleared
    // here.
    isFixed = isFollow_ = false;
    if (GameManager::gameMode != 0) StartRoutine(Falling());
}

engine::Routine CollectUnitController::Falling() {
    co_await engine::WaitSeconds{0.2f};
    // Setting isFollow_ from outside ends the fall early, so the fall and the flight don't both
    // move the item.
    while (transform().position().y > 0 && !isFollow_) {
        transform().Translate({0, -7.5f * engine::Time::deltaTime(), 0}, engine::Space::World);
        co_await engine::NextFrame{};
    }
    isFollow_ = true;
}

void CollectUnitController::Update() {
    PlayerController* player = ThePlayer();
    if (!player) return;
    const engine::Vector3 p = player->transform().position();
    engine::Transform& t = transform();
    // Riding takes precedence over following when both flags are set.
    if (isFixed) {
        t.setPosition({p.x + posItem.x, p.y + posItem.y, 0});
    } else if (isFollow_) {
        t.setPosition(engine::math::MoveTowards(
            t.position(), p, static_cast<float>(speedFollow) * engine::Time::deltaTime()));
    }
    if (p.x - t.position().x > rangeOut) {
        // Gives back the place that GameManager counted on creation; otherwise PowerCount would
        // reach powerMax and no more power-ups would appear.
        if (gameObject().CompareTag("PowerUp"))
            if (GameManager* manager = GameManager::Instance.get()) manager->PowerCount -= 1;
        if (ObjectPool* pool = ObjectPool::Instance.get()) pool->PoolObject(gameObject());
    }
}

}  // namespace Tumblor
