/*
 * Steers a bot leader and settles what its touches mean. FixedUpdate follows the target that
 * TriggerSearch publishes in SearchedTransform and asks for a new scan on arrival. OnTriggerEnter
 * compares the counts of the two groups and either converts the follower or marks its own group
 * dead. The GroupData must be assigned before Start, which dresses the leader and hands the same
 * pointer to the scan.
 */
#include "games/crowd/Leader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "games/crowd/AnimationController.h"
#include "games/crowd/CrowdSound.h"
#include "games/crowd/Follower.h"
#include "games/crowd/GameManager.h"
#include "games/crowd/Indicator.h"
#include "games/crowd/TriggerSearch.h"

void Leader::Start() {
    if (!agent) agent = GetComponent<engine::NavMeshAgent>();
    if (!animationController) animationController = GetComponent<AnimationController>();
    if (data) {
        DressSkinned(gameObject(), data->leaderMaterial);
        if (data->leaderMaterial) data->groupColor = data->leaderMaterial->color;
    }
    if (TriggerSearch* scan = scanTrigger.get()) scan->data = data;
    currentState = LeaderStates::getFollowers;
    if (AnimationController* c = animationController.get()) c->currentAnimState = 2;
    killCount = 0;
    // Starts the grace period that OnTriggerEnter checks.
    TimeStarted = engine::Time::timeSinceLevelLoad();
}

void Leader::FixedUpdate() {
    engine::NavMeshAgent* a = agent.get();
    if (!a) return;
    // Tested before isGameStarted, because EndRound clears that flag too; the other way round the
    // leaders would never be told to brake.
    if (GameManager::isGameEnded) {
        a->setSpeed(0);
        a->setAcceleration(0);
        if (AnimationController* c = animationController.get()) c->currentAnimState = 0;
        return;
    }
    if (!GameManager::isGameStarted) return;
    if (TriggerSearch* scan = scanTrigger.get()) {
        if (engine::Transform* t = scan->SearchedTransform.get()) {
            if (engine::math::Distance(transform().position(), t->position()) > kArrived) {
                a->SetDestination(t->position());
            } else {
                // Heading for the player keeps the leader moving until the new scan yields a
                // target.
                if (GameManager* gm = GameManager::Instance.get())
                    if (!gm->data.empty() && gm->data[0]->groupLeader)
                        a->SetDestination(gm->data[0]->groupLeader->transform().position());
                scan->StartScan();
            }
        }
    }
    a->setSpeed(followingSpeed);
    a->setAcceleration(followingAccel);
}

void Leader::OnTriggerEnter(engine::Collider& other) {
    if (GameManager::isGameEnded || !data) return;
    if (engine::Time::timeSinceLevelLoad() - TimeStarted <= kGraceSeconds) return;
    Follower* f = FollowerOf(other);
    if (!f) return;
    if (!f->data) {
        f->ConvertTo(data);
        return;
    }
    // From here the follower belongs to some group. Equal counts do nothing: 6 against 4 converts
    // the follower, 4 against 4 and 2 against 5 change nothing, and 0 against 3 kills this leader.
    if (f->data->groupId == data->groupId) return;
    if (f->data->GroupCount < data->GroupCount) {
        f->ConvertTo(data);
    } else if (f->data->GroupCount > data->GroupCount && data->GroupCount <= 0) {
        // isDead drops the group from the next ranking. The kill is credited to the toucher's
        // group, where the panel reads it.
        data->isDead = true;
        if (Indicator* marker = data->indicatorInstance.get()) marker->OnDeath();
        f->data->KillCount += 1;
        CrowdSound::Play(crowd_sound::kLeaderDown);
        gameObject().SetActive(false);
    }
}
