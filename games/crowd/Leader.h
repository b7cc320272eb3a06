// Leader: a bot group's leader. It walks to what its scan found, or towards the player between
// scans; its touch converts free people and the members of smaller groups, and it dies to a
// bigger group's member once its own group is empty.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/nav/NavMeshAgent.h"
#include "games/crowd/GroupData.h"

class AnimationController;
class TriggerSearch;

enum class LeaderStates { getFollowers = 0, TravelArround = 1, AttackOthers = 2, Die = 3 };

class Leader : public engine::Component {
public:
    static constexpr float kGraceSeconds = 5;  // a new leader converts and dies only after this
    static constexpr float kArrived = 4;       // metres from its scan target it scans again

    float followingSpeed = 5;
    float followingAccel = 8;
    engine::Ref<TriggerSearch> scanTrigger;
    engine::Ref<engine::NavMeshAgent> agent;
    GroupRef data;
    engine::Ref<AnimationController> animationController;
    int killCount = 0;
    LeaderStates currentState = LeaderStates::getFollowers;
    float TimeStarted = 0;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
