/*
 * Draws a sign when enabled and turns about z by frame time: a frame of 0.02 s gives 4 degrees.
 */
#include "games/keeper/Rotator.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Rotator::OnEnable() {
    direction = engine::Random::Range(0, 2) == 0 ? -1 : 1;
}

void Rotator::Update() {
    if (!objectParent || transform().parent() != objectParent.get()) return;
    transform().Rotate({0, 0, direction * kDegreesPerSecond * engine::Time::deltaTime()});
}
