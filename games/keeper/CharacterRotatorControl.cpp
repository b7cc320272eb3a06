/*
 * Turns its object about z by 360 degrees times speedMultiplier per scaled second.
 */
#include "games/keeper/CharacterRotatorControl.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void CharacterRotatorControl::Update() {
    transform().Rotate({0, 0, 360 * speedMultiplier * engine::Time::deltaTime()});
}
