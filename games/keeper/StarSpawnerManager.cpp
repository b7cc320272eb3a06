/*
 * Loops for as long as the routine lives, either waiting out a random delay and adding a star or
 * looking again the next frame.
 */
#include "games/keeper/StarSpawnerManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

engine::Routine StarSpawnerManager::SpawnRoutine() {
    while (true) {
        engine::GameObject* spawner = obstacleSpawner.get();
        if (spawner && spawner->activeInHierarchy() && starObject) {
            co_await engine::WaitSeconds{static_cast<float>(engine::Random::Range(5, 13))};
            // Looked up again, as the spawner may have been destroyed during the wait.
            if (engine::GameObject* parent = obstacleSpawner.get())
                engine::Instantiate(starObject, &parent->transform());
        } else {
            co_await engine::EndOfFrame{};
        }
    }
}
