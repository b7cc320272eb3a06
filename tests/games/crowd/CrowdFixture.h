// CrowdFixture: the scene "Gameplay" headless on the whole app, with helpers to stage what a
// test needs — a round started, the spawns and the other people out of the way, followers made
// and put in groups, two people brought together.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "games/crowd/GroupData.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <string_view>

class Follower;
class GameManager;

class CrowdFixture : public ::testing::Test {
protected:
    engine::testing::Headless app;

    void SetUp() override;  // loads "Gameplay" (the menu shows)

    GameManager& Manager();
    GroupData& Group(int k);
    engine::GameObject& Player();
    engine::GameObject& LeaderOf(int k);  // "Leader k", after Play
    // Presses Play and runs a frame.
    void Play();
    // No more spawns, and every follower but the ones made after this deactivated.
    void Quiet();
    // A follower standing at `at`, free, already started; its own behaviour switched off so that
    // it only touches (its contacts still arrive).
    Follower& Make(engine::Vector3 at);
    // Puts `f` in group k (as a touch would) and sets the group's count to `count`.
    void Join(Follower& f, int k, int count);
    // Brings `mover` onto `target` and runs `frames` frames.
    void Touch(engine::GameObject& mover, engine::GameObject& target, int frames = 3);
    std::string TextAt(std::string_view path);
};
