/*
 * Runs one person of the crowd, who wanders between nodes until a group takes them and then runs
 * after its leader. FixedUpdate steers by that state, while OnTriggerEnter spreads the group by
 * calling ConvertTo on whoever is touched. ConvertTo keeps the member counts and markers in step,
 * and ChangeMaterial switches to following and delays the new look. Visibility callbacks turn the
 * animator on and off.
 */
#include "games/crowd/Follower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "games/crowd/AceHelper.h"
#include "games/crowd/AllNodes.h"
#include "games/crowd/AnimationController.h"
#include "games/crowd/CrowdLog.h"
#include "games/crowd/CrowdSound.h"
#include "games/crowd/CrowdText.h"
#include "games/crowd/GameManager.h"
#include "games/crowd/Indicator.h"
#include "games/crowd/particleController.h"

#include <string>

namespace {
constexpr float kNodeReached = 2;      // metres from its node a free follower picks another
constexpr float kRetargetSeconds = 3;  // a free follower re-aims this often
constexpr float kSettleSeconds = 1;    // a new member converts no one before this
constexpr float kDressDelay = 0.7f;    // the burst shows before the new look
}  // namespace

void DressSkinned(engine::GameObject& object, const std::shared_ptr<engine::Material>& material) {
    for (engine::SkinnedMeshRenderer* r :
         object.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        r->setSharedMaterial(material);
}

// Returns null unless the tag contains "Followers" and the object has the component, so callers
// must check the result.
Follower* FollowerOf(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (o.tag().find("Followers") == std::string::npos) return nullptr;
    return o.GetComponent<Follower>();
}

void Follower::Awake() {
    // An agent or animation controller that is already set is kept; a missing one is looked up on
    // this object.
    if (!agent) agent = GetComponent<engine::NavMeshAgent>();
    if (!thisAnimator) thisAnimator = GetComponent<AnimationController>();
    // Unseen until the first visibility pass says otherwise.
    if (engine::Animator* animator = GetComponent<engine::Animator>()) animator->setEnabled(false);
}

// The running total is raised before it is used, so names begin at "Follower 1". A target set
// beforehand is kept, and the agent is sent off only if it stands on the navigation mesh.
void Follower::Start() {
    isFollowingLeader = false;
    ++TotalFollowersCount;
    gameObject().setName(crowd_text::Cat({"Follower ", std::to_string(TotalFollowersCount)}));
    if (!target)
        if (AllNodes* nodes = AllNodes::Instance.get()) target = nodes->getOneRandomNode();
    engine::NavMeshAgent* a = agent.get();
    if (a && a->isOnNavMesh() && target) a->SetDestination(target->position());
    lastSetTime = engine::Time::timeSinceLevelLoad();
    if (GameManager* gm = GameManager::Instance.get())
        DressSkinned(gameObject(), gm->followerMaterial);
}

void Follower::SetAnimState(int state) {
    if (AnimationController* c = thisAnimator.get()) c->currentAnimState = state;
}

void Follower::FixedUpdate() {
    engine::NavMeshAgent* a = agent.get();
    if (!a) return;
    if (GameManager::isGameEnded) {
        // The round is over: everyone stands where they are.
        isFollowingLeader = false;
        a->setSpeed(0);
        a->setAcceleration(0);
        SetAnimState(0);
        return;
    }
    if (isFollowingLeader) {
        SetAnimState(2);
        a->setSpeed(static_cast<float>(FolowingSpeed));
        a->setAcceleration(static_cast<float>(FolowingAccel));
        // The agent must not turn the figure here, because its rotation is copied from the leader
        // below. Wandering gives the turning back to the agent.
        a->updateRotation = false;
        if (engine::Transform* leader = target.get()) {
            a->SetDestination(leader->position());
            transform().setRotation(leader->rotation());
        }
        return;
    }
    const float now = engine::Time::timeSinceLevelLoad();
    engine::Transform* node = target.get();
    // This picks the new node, but the agent is sent there at the next re-aim. With the last aim
    // at 3.0 s and the node reached at 4.0 s, the walk to the new one starts at 6.0 s.
    if (node && engine::math::Distance(transform().position(), node->position()) < kNodeReached)
        if (AllNodes* nodes = AllNodes::Instance.get()) target = nodes->getOneRandomNode();
    SetAnimState(1);
    if (now - lastSetTime >= kRetargetSeconds) {
        if (engine::Transform* t = target.get()) a->SetDestination(t->position());
        lastSetTime = now;
    }
    a->updateRotation = true;
    a->setSpeed(static_cast<float>(walkingSpeed));
    a->setAcceleration(static_cast<float>(walkingAccel));
}

// Does more than the look: it starts the burst, makes the leader the target and restarts the
// settling time. ConvertTo must set `data` first, as the values are read from it.
void Follower::ChangeMaterial() {
    if (!data) return;
    if (particleController* p = particle.get()) p->PlayParticle(data->groupColor);
    thisMaterial = data->leaderMaterial;
    isFollowingLeader = true;
    target = data->groupLeader ? &data->groupLeader->transform() : nullptr;
    timeSinceGotLeader = engine::Time::timeSinceLevelLoad();
    // Dressed in the look it has when the delay ends: stolen again meanwhile, the newer group's.
    engine::Ref<Follower> self(*this);
    // Joined at 10.0 s and stolen at 10.4 s, the callback due at 10.7 s reads `thisMaterial` as it
    // is then, so it puts on the second group's look. The Ref covers a follower that is gone by
    // that time.
    auto dress = [self] {
        if (Follower* f = self.get()) DressSkinned(f->gameObject(), f->thisMaterial);
    };
    if (AceHelper* helper = GetComponent<AceHelper>())
        helper->waitThenCallback(kDressDelay, dress);
    else
        Invoke(dress, kDressDelay);
}

void Follower::ConvertTo(const GroupRef& group) {
    if (!group) return;
    const bool stolen = data != nullptr;
    // The old group must lose its member before `data` is overwritten, or the count would come off
    // the new one.
    if (stolen) {
        data->GroupCount -= 1;
        if (Indicator* marker = data->indicatorInstance.get())
            marker->UpdateText();
        else
            crowd_log::Once(crowd_text::Cat({"follwInstnace ", name()}));
    }
    data = group;
    ChangeMaterial();
    group->GroupCount += 1;
    if (Indicator* marker = group->indicatorInstance.get()) marker->UpdateText();
    gameObject().setLayer(group->PhysicsLayerID);
    // A free person joining group 3 is silent and one joining group 0 is heard; a steal is heard
    // whichever groups are involved.
    if (group->groupId == 0 || stolen)
        CrowdSound::Play(stolen ? crowd_sound::kSteal : crowd_sound::kJoin);
}

void Follower::OnTriggerEnter(engine::Collider& other) {
    if (GameManager::isGameEnded || !isFollowingLeader || !data) return;
    // A member who joined at 10.0 s still converts no one at exactly 11.0 s, just after it.
    if (engine::Time::timeSinceLevelLoad() - timeSinceGotLeader <= kSettleSeconds) return;
    Follower* f = FollowerOf(other);
    if (!f || f == this) return;
    if (!f->data) {
        f->ConvertTo(data);
    } else if (f->data->groupId != data->groupId && f->data->GroupCount < data->GroupCount) {
        f->ConvertTo(data);
    }
}

void Follower::ShowAnimator(bool on) {
    engine::Animator* animator = GetComponent<engine::Animator>();
    // Returns early when nothing changes, so the state is told again just on a real switch from
    // off to on.
    if (!animator || animator->enabled() == on) return;
    animator->setEnabled(on);
    if (on) {
        crowd_log::Once("Changed Animator to True");
        // Enabling starts the animator over in its default state: what it was told while unseen
        // is told again.
        if (AnimationController* c = thisAnimator.get()) c->Refire();
    } else {
        crowd_log::Once("Changed Animator to False    ");
    }
}

void Follower::OnBecameVisible() {
    ShowAnimator(true);
}

void Follower::OnBecameInvisible() {
    ShowAnimator(false);
}
