/*
 * Drops the references to scene objects, zeroes the counters and flags, and clears the remembered
 * texts. A new static that outlives a scene needs its own line here, or its value leaks into the
 * next run: without the follower count's line, for example, names would not start at "Follower 1"
 * again.
 */
#include "games/crowd/CrowdState.h"

#include "games/crowd/AllNodes.h"
#include "games/crowd/CrowdLog.h"
#include "games/crowd/CrowdSound.h"
#include "games/crowd/Follower.h"
#include "games/crowd/GameManager.h"
#include "games/crowd/Menu.h"
#include "games/crowd/OnScreenObjsCount.h"
#include "games/crowd/PlayerController.h"
#include "games/crowd/RandomName.h"
#include "games/crowd/TimeOut.h"
#include "games/crowd/TouchRotateSingle.h"

void ResetCrowdState() {
    GameManager::Instance.reset();
    GameManager::isGameStarted = false;
    GameManager::isGameEnded = false;
    Follower::TotalFollowersCount = 0;
    PlayerController::killedBy.clear();
    TouchRotateSingle::eulerRotation = engine::Vector3(0);
    AllNodes::Instance.reset();
    OnScreenObjsCount::ObjectCount = 0;
    Menu::instance.reset();
    TimeOut::instance.reset();
    CrowdSound::instance.reset();
    RandomName::Reset();
    crowd_log::Forget();
}
