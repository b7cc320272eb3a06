// RoundFixture: a level scene running headless on the whole app, with helpers to stage what a
// test needs — two characters face to face, a ball of a given size, a fall off the edge.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <string>

class AIBehaviour;
class OurPlayerMovement;
class SnowBallBehaviour;

class RoundFixture : public ::testing::Test {
protected:
    engine::testing::Headless app;

    // Loads "s1" and runs past the round's count and the first balls' collider delay.
    void SetUp() override;

    engine::GameObject& Player();
    OurPlayerMovement& Movement();
    engine::GameObject& Bot(int k);  // "AI1" .. "AI10"
    AIBehaviour& Ai(int k);
    // The ball a character holds now (a bursting one is skipped), or nullptr.
    engine::GameObject* HeldBall(engine::GameObject& holder);
    SnowBallBehaviour& BallOf(engine::GameObject& holder);

    // Takes every bot but the ones listed off the arena (deactivated), so nothing else meets.
    void OnlyBots(std::initializer_list<int> keep);
    // Stops a bot where it stands: it neither wanders nor walks on, its agent stays on.
    void Hold(int k, engine::Vector3 at, float facingDegrees);
    // Puts the character's held ball at local scale s, resting on the snow `ahead` metres in
    // front of its holder, with its growth stopped.
    void SetBall(engine::GameObject& holder, float s, float ahead);
    // Drops the character below the knock-out depth.
    void Drop(engine::GameObject& character);
    engine::Vector3 Flat(engine::Vector3 v) const { return {v.x, 0, v.z}; }
};
