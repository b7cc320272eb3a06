// The snowball arena's statics outlive scenes; ResetSnowballState puts them back.
#include "engine/core/Engine.h"
#include "games/snowball/ArenaContent.h"
#include "games/snowball/ArenaSound.h"
#include "games/snowball/BGMusic.h"
#include "games/snowball/KCameraFollow.h"
#include "games/snowball/KGlobal.h"
#include "games/snowball/SnowballState.h"

#include <gtest/gtest.h>

// Dirties the static fields of four classes, calls ResetSnowballState once and compares each field
// with its starting value. The counters are set to numbers other than the ones expected
// afterwards, so one that the reset skipped fails its own check: levelnum, for example, has to go
// from 4 to 1, not to 0.
TEST(SnowballState, ResetPutsEveryStaticBackToWhatAFreshRunStartsWith) {
    engine::Engine engine;
    // Inactive: the components exist without waking, as instances left behind would.
    engine::GameObject& holder = engine.CreateObject("holder");
    holder.SetActive(false);
    ArenaSound::instance = &holder.AddComponent<ArenaSound>();
    BGMusic::instance = &holder.AddComponent<BGMusic>();
    KGlobal::ByKillName = "AI3";
    KGlobal::KillsNumber = 4;
    KGlobal::PlayerKillsNumber = 2;
    KGlobal::NumberOfPlayer = 10;
    KGlobal::addnum = 5;
    KGlobal::addnum1 = 9;
    KGlobal::revivenum = 2;
    KGlobal::levelnum = 4;
    KCameraFollow::newxoffset = 1;
    KCameraFollow::newyoffset = 30;
    KCameraFollow::newzoffset = -40;

    // The holder and both components still exist at this point, so the two instance checks below
    // test that the pointers were cleared, not that their objects went away.
    ResetSnowballState();

    EXPECT_FALSE(ArenaSound::instance);
    EXPECT_FALSE(BGMusic::instance);
    EXPECT_EQ(KGlobal::ByKillName, "自己");
    EXPECT_EQ(KGlobal::KillsNumber, 0);
    EXPECT_EQ(KGlobal::PlayerKillsNumber, 0);
    EXPECT_EQ(KGlobal::NumberOfPlayer, 0);
    EXPECT_EQ(KGlobal::addnum, 0);
    EXPECT_EQ(KGlobal::addnum1, 0);
    EXPECT_EQ(KGlobal::revivenum, 0);
    EXPECT_EQ(KGlobal::levelnum, 1);
    EXPECT_EQ(KCameraFollow::newxoffset, 0);
    // Compared with the arena constants, so retuning the camera there needs no change here.
    EXPECT_EQ(KCameraFollow::newyoffset, arena::kCameraYoffset);
    EXPECT_EQ(KCameraFollow::newzoffset, arena::kCameraZoffset);
}
