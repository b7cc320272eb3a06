// ArenaFixture: the arena "QMTB" running headless on the whole app, with helpers to stage what
// a test needs — characters held where they are put, trails of real captured mini-bots, and two
// characters brought into contact.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ControlScript;
class FollowTheCollidedPlayer;

class ArenaFixture : public ::testing::Test {
protected:
    engine::testing::Headless app;

    void SetUp() override;

    // 0 is the player ("OurPlayer"), 1 .. 10 the bots ("AI1" ..).
    engine::GameObject& Character(int k);
    ControlScript& Control(int k);
    // Stops a bot (no wandering) and puts a character at (x, z) on the floor.
    void Hold(int k);
    void Put(int k, float x, float z);
    // Takes every character but the ones listed off the field (far corners, held), so nothing
    // else meets.
    void Only(std::initializer_list<int> keep);
    // Taps the start button and runs a frame.
    void StartRound();
    // Moves `n` free mini-bots onto character k and runs until they are its; each a real capture.
    void Feed(int k, int n);
    std::vector<FollowTheCollidedPlayer*> FreeMiniBots();
    std::vector<FollowTheCollidedPlayer*> TrailOf(int k);
    // Brings character `a`'s kill zone onto character `b` and runs a few frames.
    void Touch(int a, int b);
    std::string Text(const std::string& name);
};
