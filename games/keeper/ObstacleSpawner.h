// ObstacleSpawner: the keeper round's spawn cycle. After a second and the planet's sinking it
// picks a kind at random over and over: a square, circle or long bar drops a run of 2 to 7,
// any other kind one, each from its pool; an empty pool drops nothing and the next attempt
// skips its pause. No difficulty ramp: the rhythm is the same all round.
#pragma once

#include "engine/core/Routine.h"
#include "games/keeper/ObstacleKind.h"
#include "games/keeper/ObstacleSpawnerManager.h"

class ObstacleSpawner : public ObstacleSpawnerManager {
public:
    ObstacleKind ObstacleToUse = ObstacleKind::square;
    bool jumpTimer = false;

protected:
    void SpawnRoutine() override;

private:
    engine::Routine Spawncycle();
    engine::Routine DropItem(ObstaclePool& ListToUse, float waitTimer, float afterTimer);
    engine::Routine GetRandomObstacle();
    engine::Routine DoThePlanetAnimation();
};
