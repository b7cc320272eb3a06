/*
 * Fills each pool from its own template and count, then hands control to the derived class through
 * SpawnRoutine. The pools are filled first, so that routine starts with its obstacles ready. A
 * missing template or a copy without an Obstacle only logs a warning, so a pool can end up shorter
 * than its count.
 */
#include "games/keeper/ObstacleSpawnerManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "games/keeper/Obstacle.h"
#include "games/keeper/ObstacleKind.h"

void ObstacleSpawnerManager::Start() {
    SpawnAll();
    SpawnRoutine();
}

void ObstacleSpawnerManager::SpawnAll() {
    SpawnItems(squares, squareBase, squareObstacles);
    SpawnItems(circles, circleBase, circleObstacles);
    SpawnItems(rotators, rotatorBase, rotatorObstacles);
    SpawnItems(arrows, arrowBase, arrowObstacles);
    SpawnItems(sticks, stickBase, stickObstacles);
    SpawnItems(longs, longBase, longObstacles);
}

void ObstacleSpawnerManager::SpawnItems(int itemValue, const engine::Template& item,
                                        ObstaclePool& listToUse) {
    // A count of 0 skips both this warning and the loop, so a kind can be left out without giving
    // it a template.
    if (itemValue > 0 && !item) {
        engine::log::Warn("keeper: no template for a pool of {} obstacles; it stays empty",
                          itemValue);
        return;
    }
    for (int i = 0; i < itemValue; ++i) {
        engine::GameObject& copy = engine::Instantiate(item, &transform());
        if (Obstacle* obstacle = copy.GetComponent<Obstacle>()) {
            // Hidden and placed at once: 70 copies left to their own start would stand visible
            // on top of each other at the spawner for the frame's physics step.
            obstacle->Setup();
            listToUse.push_back(obstacle);
        } else
            engine::log::Warn("keeper: the copy '{}' has no Obstacle", copy.name());
    }
}

ObstaclePool& ObstacleSpawnerManager::PoolOf(int kind) {
    switch (static_cast<ObstacleKind>(kind)) {
        case ObstacleKind::square:
            return squareObstacles;
        case ObstacleKind::circle:
            return circleObstacles;
        case ObstacleKind::rotator:
            return rotatorObstacles;
        case ObstacleKind::arrow:
            return arrowObstacles;
        case ObstacleKind::stick:
            return stickObstacles;
        // Leaves the switch for the shared return below, which also takes numbers outside the
        // enum, so the function has a pool to refer to for every int.
        case ObstacleKind::longs:
            break;
    }
    return longObstacles;
}
