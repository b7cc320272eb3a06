// The mini-bot arena's statics outlive scenes; ResetMinibotState puts them back.
#include "engine/core/Engine.h"
#include "games/minibot/EliminationTextBehaviour.h"
#include "games/minibot/FollowTheCollidedPlayer.h"
#include "games/minibot/Global.h"
#include "games/minibot/KillEvent.h"
#include "games/minibot/LCameraFollow.h"
#include "games/minibot/MinibotSound.h"
#include "games/minibot/MinibotState.h"
#include "games/minibot/TimeBehaviour.h"
#include "games/minibot/Winner.h"

#include <gtest/gtest.h>

// Each static gets a value that differs from its expected one, such as 7 against 120 for the
// timer, so a reset that skips one fails on that line. A new static needs a line in both halves.
TEST(MinibotState, ResetPutsEveryStaticBackToWhatAFreshRunStartsWith) {
    engine::Engine engine;
    engine::GameObject& holder = engine.CreateObject("holder");
    holder.SetActive(false);
    Global::instance = &holder.AddComponent<Global>();
    LCameraFollow::instance = &holder.AddComponent<LCameraFollow>();
    MinibotSound::instance = &holder.AddComponent<MinibotSound>();
    Global::gamestart = true;
    TimeBehaviour::timer = 7;
    TimeBehaviour::isTime = true;
    Winner::isgameover = true;
    KillEvent::isend = true;
    EliminationTextBehaviour::elimination = 4;
    LCameraFollow::newxoffset = 2;
    LCameraFollow::newyoffset = 30;
    LCameraFollow::newzoffset = -40;
    FollowTheCollidedPlayer::created = 99;

    ResetMinibotState();

    // The test destroys neither the holder nor its components before this, so the pointers are
    // empty because the reset cleared them.
    EXPECT_FALSE(Global::instance);
    EXPECT_FALSE(LCameraFollow::instance);
    EXPECT_FALSE(MinibotSound::instance);
    EXPECT_FALSE(Global::gamestart);
    // Not every default is zero: the timer returns to 120 and the camera offsets to 0, 18 and -25,
    // so clearing everything to zero would fail here.
    EXPECT_EQ(TimeBehaviour::timer, 120);
    EXPECT_FALSE(TimeBehaviour::isTime);
    EXPECT_FALSE(Winner::isgameover);
    EXPECT_FALSE(KillEvent::isend);
    EXPECT_EQ(EliminationTextBehaviour::elimination, 0);
    EXPECT_EQ(LCameraFollow::newxoffset, 0);
    EXPECT_EQ(LCameraFollow::newyoffset, 18);
    EXPECT_EQ(LCameraFollow::newzoffset, -25);
    EXPECT_EQ(FollowTheCollidedPlayer::created, 0u);
}
