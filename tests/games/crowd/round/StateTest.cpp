// ResetCrowdState puts back every static of the crowd game that outlives a scene.
#include "games/crowd/CrowdState.h"
#include "games/crowd/Follower.h"
#include "games/crowd/GameManager.h"
#include "games/crowd/OnScreenObjsCount.h"
#include "games/crowd/PlayerController.h"
#include "games/crowd/RandomName.h"
#include "games/crowd/TouchRotateSingle.h"

#include <gtest/gtest.h>

// A plain TEST without the fixture: the statics can be set and reset with no scene loaded.
TEST(CrowdState, ResetPutsBackEveryStaticThatOutlivesAScene) {
    // Every static is given a value that differs from its reset one, so one that ResetCrowdState
    // skips fails below. A new static needs a line in both halves.
    GameManager::isGameStarted = true;
    GameManager::isGameEnded = true;
    Follower::TotalFollowersCount = 40;
    PlayerController::killedBy = "甲";
    TouchRotateSingle::eulerRotation = {1, 0, 0};
    OnScreenObjsCount::ObjectCount = 12;
    RandomName::names = {"乙"};
    RandomName::nameRandom = true;
    // Zero counts as a changed value here, because the index goes back to -1.
    RandomName::nameIndex = 0;
    ResetCrowdState();
    EXPECT_FALSE(GameManager::isGameStarted);
    EXPECT_FALSE(GameManager::isGameEnded);
    EXPECT_EQ(Follower::TotalFollowersCount, 0);
    EXPECT_EQ(PlayerController::killedBy, "");
    EXPECT_EQ(TouchRotateSingle::eulerRotation, engine::Vector3(0));
    EXPECT_EQ(OnScreenObjsCount::ObjectCount, 0);
    EXPECT_TRUE(RandomName::names.empty());
    EXPECT_FALSE(RandomName::nameRandom);
    EXPECT_EQ(RandomName::nameIndex, -1);
}
