/*
 * Adds up frame time and, past 0.8 s, hands its own object to the pool, counting again if there is
 * none.
 */
#include "games/tumblor/BackObjectPool.h"

#include "engine/core/Time.h"
#include "games/tumblor/ObjectPool.h"

namespace Tumblor {

void BackObjectPool::Update() {
    t += engine::Time::deltaTime();
    if (t <= 0.8f) return;
    t = 0;
    if (ObjectPool* pool = ObjectPool::Instance.get()) pool->PoolObject(gameObject());
}

}  // namespace Tumblor
