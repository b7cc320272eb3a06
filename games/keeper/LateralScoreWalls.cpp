#include "games/keeper/LateralScoreWalls.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "games/keeper/GameEventsCollection.h"
#include "games/keeper/KeeperContent.h"

void LateralScoreWalls::OnTriggerExit2D(engine::Collider2D& other) {
    engine::GameObject& obst = other.gameObject();
    // Hiding reports an exit too: the spawner switched off at the death would otherwise pay
    // for every obstacle it hides inside a wall.
    if (obst.layer() != keeper::kObstacleLayer || !obst.activeInHierarchy()) return;
    FireParticle(obst);
}

void LateralScoreWalls::FireParticle(engine::GameObject& obst) {
    const float wallX = transform().position().x;
    const float y = obst.transform().position().y;
    if (particleToUse && bursts_.Take(engine::Time::time())) {
        const engine::Quaternion facing = engine::math::LookRotation({-wallX, 0, 0}, {0, 1, 0});
        engine::Destroy(engine::Instantiate(particleToUse, {wallX, y, 1}, facing), kBurstSeconds);
    }
    if (GameEventsCollection* events = GameEventsCollection::instance.get())
        events->IncreaseScore(1, {plusOneXSpawn, y, 1});
}
