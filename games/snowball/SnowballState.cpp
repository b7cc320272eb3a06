/*
 * Overwrites static counters, camera offsets and instance references by plain assignment, so it
 * needs no scene or live object to run.
 */
#include "games/snowball/SnowballState.h"

#include "games/snowball/ArenaContent.h"
#include "games/snowball/ArenaSound.h"
#include "games/snowball/BGMusic.h"
#include "games/snowball/KCameraFollow.h"
#include "games/snowball/KGlobal.h"

void ResetSnowballState() {
    KGlobal::ByKillName = "自己";
    KGlobal::KillsNumber = 0;
    KGlobal::PlayerKillsNumber = 0;
    KGlobal::NumberOfPlayer = 0;
    KGlobal::addnum = 0;
    KGlobal::addnum1 = 0;
    KGlobal::revivenum = 0;
    // Starts at 1, not 0, because the head-up display prints this number as it stands.
    KGlobal::levelnum = 1;
    KCameraFollow::newxoffset = 0;
    KCameraFollow::newyoffset = arena::kCameraYoffset;
    KCameraFollow::newzoffset = arena::kCameraZoffset;
    ArenaSound::instance.reset();
    BGMusic::instance.reset();
}
