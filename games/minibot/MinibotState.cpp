/*
 * Assigns starting values to the statics the arena's scripts share and drops the references to the
 * Global, camera and sound components of the last scene. A static added to those scripts needs a
 * line here too, or its value carries over into the next run.
 */
#include "games/minibot/MinibotState.h"

#include "games/minibot/EliminationTextBehaviour.h"
#include "games/minibot/FollowTheCollidedPlayer.h"
#include "games/minibot/Global.h"
#include "games/minibot/KillEvent.h"
#include "games/minibot/LCameraFollow.h"
#include "games/minibot/MinibotSound.h"
#include "games/minibot/TimeBehaviour.h"
#include "games/minibot/Winner.h"

void ResetMinibotState() {
    Global::gamestart = false;
    Global::instance.reset();
    TimeBehaviour::timer = TimeBehaviour::kRound;
    TimeBehaviour::isTime = false;
    Winner::isgameover = false;
    KillEvent::isend = false;
    EliminationTextBehaviour::elimination = 0;
    LCameraFollow::newxoffset = 0;
    // The same constants BuildQmtb places the camera by.
    LCameraFollow::newyoffset = LCameraFollow::kYoffset;
    LCameraFollow::newzoffset = LCameraFollow::kZoffset;
    LCameraFollow::instance.reset();
    MinibotSound::instance.reset();
    FollowTheCollidedPlayer::created = 0;
}
