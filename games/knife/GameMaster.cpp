/*
 * Passes waking and every frame's update to shared persistence helpers.
 */
#include "games/knife/GameMaster.h"

#include "games/knife/KnifePersistence.h"

void GameMaster::Awake() {
    KeepFirst(instance, *this);
}

void GameMaster::Update() {
    LeaveWithTheKnifeGame(*this);
}
