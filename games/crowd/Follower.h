// Follower: one person of the crowd. Free, it wanders between the city's nodes; once in a group
// it runs after the group's leader, and its touch converts free people and the members of
// smaller groups.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "games/crowd/GroupData.h"

#include <memory>

class AnimationController;
class particleController;

class Follower : public engine::Component {
public:
    // Followers started since the scene was entered.
    static inline int TotalFollowersCount = 0;

    int walkingSpeed = 4;
    int walkingAccel = 4;
    int FolowingSpeed = 8;
    int FolowingAccel = 8;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Transform> target;
    bool isFollowingLeader = false;
    GroupRef data;  // null while free
    std::shared_ptr<engine::Material> thisMaterial;
    float timeSinceGotLeader = 0;  // seconds since the scene loaded, when it joined
    float lastSetTime = 0;
    engine::Ref<particleController> particle;
    engine::Ref<AnimationController> thisAnimator;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // The animator runs only while a camera sees the follower.
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    // Puts the follower in `group` (the touch rules' "convert"): counts and markers of both
    // groups, its look, its layer.
    void ConvertTo(const GroupRef& group);
    void ChangeMaterial();

private:
    void SetAnimState(int state);
    void ShowAnimator(bool on);
};

// Every skinned part of `object` (itself and below) dressed in `material`.
void DressSkinned(engine::GameObject& object, const std::shared_ptr<engine::Material>& material);
// The follower on the object a contact came from, or null.
Follower* FollowerOf(engine::Collider& other);
