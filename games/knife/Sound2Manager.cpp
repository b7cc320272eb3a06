/*
 * Hands its lifetime to the knife game's shared persistence helpers.
 */
#include "games/knife/Sound2Manager.h"

#include "games/knife/KnifePersistence.h"

void Sound2Manager::Awake() {
    KeepFirst(instance, *this);
}

void Sound2Manager::Update() {
    LeaveWithTheKnifeGame(*this);
}
