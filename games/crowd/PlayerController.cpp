/*
 * Takes the player's leader through a round: SetUp binds it to group 0, startPlayer and stopPlayer
 * switch its running on and off, and trigger contacts decide who is converted or whether the
 * player dies. Contacts do nothing while data is unset, so SetUp has to run once the GameManager
 * has its groups.
 */
#include "games/crowd/PlayerController.h"

#include "engine/core/GameObject.h"
#include "games/crowd/AnimationController.h"
#include "games/crowd/CrowdSound.h"
#include "games/crowd/Follower.h"
#include "games/crowd/GameManager.h"
#include "games/crowd/Indicator.h"
#include "games/crowd/PlayerMovement.h"

void PlayerController::OnEnable() {
    if (!movementScript) movementScript = GetComponent<PlayerMovement>();
    if (!thisAnim) thisAnim = GetComponent<AnimationController>();
    // Movement stays off after each enable until startPlayer turns it on.
    if (PlayerMovement* m = movementScript.get()) m->setEnabled(false);
}

void PlayerController::Start() {
    // killedBy is static and outlives a scene reload, so the last round's killer is wiped here.
    killedBy.clear();
}

void PlayerController::SetUp() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm || gm->data.empty()) return;
    data = gm->data[0];
    // camFollower finds its target through groupLeader.
    data->groupLeader = &gameObject();
    DressSkinned(gameObject(), data->leaderMaterial);
}

void PlayerController::startPlayer() {
    if (data)
        if (Indicator* marker = data->indicatorInstance.get()) marker->setUpIndicator(data);
    if (PlayerMovement* m = movementScript.get()) m->setEnabled(true);
    if (AnimationController* c = thisAnim.get()) c->currentAnimState = 2;
}

void PlayerController::stopPlayer() {
    if (PlayerMovement* m = movementScript.get()) m->setEnabled(false);
    if (AnimationController* c = thisAnim.get()) c->currentAnimState = 0;
}

void PlayerController::OnTriggerEnter(engine::Collider& other) {
    if (GameManager::isGameEnded || !data) return;
    Follower* f = FollowerOf(other);
    if (!f) return;
    if (!f->data) {
        f->ConvertTo(data);
        return;
    }
    if (f->data->groupId == data->groupId) return;
    // The other group must be strictly smaller: 5 against its 3 converts, 4 against 4 does
    // nothing, and 0 against 0 kills the player.
    if (f->data->GroupCount < data->GroupCount) {
        f->ConvertTo(data);
    } else if (data->GroupCount == 0) {
        data->isDead = true;
        killedBy = f->data->LeaderName;
        CrowdSound::Play(crowd_sound::kDefeat);
        if (GameManager* gm = GameManager::Instance.get()) gm->StopGameByPlayerDead();
    }
}
