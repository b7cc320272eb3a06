/*
 * Starts and ends a keeper round and routes points to ScoreHandler. StartGame halves the global
 * gravity and switches the start objects on; Death switches the end objects off and ends the round
 * through VantrelGameManager. The static firstStart remembers across scene loads whether gravity
 * is halved, and a frame hook undoes that once another scene is active.
 */
#include "games/keeper/GameEventsCollection.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Physics2D.h"
#include "games/keeper/GraphicsManager.h"
#include "games/keeper/KeeperContent.h"
#include "games/keeper/ScoreHandler.h"
#include "games/keeper/VantrelGameManager.h"

void GameEventsCollection::Awake() {
    instance = this;
}

void GameEventsCollection::StartGame() {
    // Without this flag a replay would halve again: -9.8, -4.9, then -2.45.
    if (firstStart) {
        firstStart = false;
        engine::Physics2D::setGravity(engine::Physics2D::gravity() / 2.0f);
        // The hook is static and captures nothing, so it can still run once this component is
        // gone.
        if (!leaveHook_.attached())
            leaveHook_ = gameObject().engine().Hook(engine::FramePhase::FrameEnd, [] {
                if (!firstStart && engine::ActiveSceneName() != keeper::kSceneName)
                    RestoreGravity();
            });
    }
    for (auto& ref : objectsToActivateAtStart)
        if (engine::GameObject* o = ref.get()) o->SetActive(true);
}

void GameEventsCollection::IncreaseScore(int32_t val, const engine::Vector3& positionToSpawn) {
    VantrelGameManager* round = VantrelGameManager::instance.get();
    if (!round || round->gameState != GameState::game) return;
    if (ScoreHandler* s = ScoreHandler::instance.get()) s->increaseScore(val);
    if (positionToSpawn != engine::Vector3{0})
        if (GraphicsManager* g = GraphicsManager::instance.get())
            g->SpawnPlusOneEffect(positionToSpawn);
}

void GameEventsCollection::IncreasePoint(int32_t val) {
    if (ScoreHandler* s = ScoreHandler::instance.get()) s->increaseSpecialPoints(val);
}

void GameEventsCollection::Death() {
    if (dead) return;
    // Set before the work below, so a death reported again meanwhile is ignored.
    dead = true;
    for (auto& ref : objectsToDeactivateAtEnd)
        if (engine::GameObject* o = ref.get()) o->SetActive(false);
    if (VantrelGameManager* round = VantrelGameManager::instance.get()) round->GameOver(1);
}

void GameEventsCollection::RestoreGravity() {
    // The early return keeps a repeated call from doubling normal gravity.
    if (firstStart) return;
    firstStart = true;
    engine::Physics2D::setGravity(engine::Physics2D::gravity() * 2.0f);
}
