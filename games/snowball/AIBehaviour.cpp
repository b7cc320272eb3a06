/*
 * Moves a bot between two states: wandering, where Update steers the agent towards random points,
 * and stunned, where walk holds Update back until a landing. hold arms that landing and
 * OnCollisionEnter completes it by enabling the agent and clearing both flags. Falling below the
 * knock-out depth ends either state, with growth going to the last hitter.
 */
#include "games/snowball/AIBehaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics3d/Collision.h"
#include "games/snowball/ArenaContent.h"
#include "games/snowball/ArenaSound.h"
#include "games/snowball/KGlobal.h"
#include "games/snowball/OurPlayerMovement.h"
#include "games/snowball/SnowBallBehaviour.h"

#include <glm/geometric.hpp>

namespace {

constexpr float kArrived = 3;     // metres from the wander point
constexpr float kStalled = 0.5f;  // m/s: a slower agent is given a new wander point

}  // namespace

void AIBehaviour::Start() {
    agent = GetComponent<engine::NavMeshAgent>();
    wanderRadius = engine::Random::Range(30.0f, 70.0f);
    PickWanderPoint();
}

void AIBehaviour::PickWanderPoint() {
    const engine::Vector3 here = transform().position();
    const engine::Vector3 random = engine::Random::insideUnitSphere() * wanderRadius + here;
    engine::NavMeshHit hit;
    auto* mesh = gameObject().scene().FindSystem<engine::NavMesh>();
    if (!mesh || !mesh->SamplePosition(random, wanderRadius, hit)) {
        // Nothing walkable in reach: stay, and try another point next frame.
        wanderPoint = here;
        return;
    }
    // Keeps the bot's own height, so the arrival test measures practically only the distance along
    // the ground.
    wanderPoint = {hit.position.x, here.y, hit.position.z};
}

void AIBehaviour::Update() {
    // Checked before walk, because a stunned bot must still be able to fall out.
    if (transform().position().y < arena::kOutDepth) {
        KnockedOut();
        return;
    }
    if (walk) return;
    engine::NavMeshAgent* a = agent.get();
    if (!a) return;
    if (glm::distance(transform().position(), wanderPoint) < kArrived)
        PickWanderPoint();
    else
        a->SetDestination(wanderPoint);
    if (a->speed() != wanderSpeed) a->setSpeed(wanderSpeed);
    // A point picked here or on arrival reaches the agent through SetDestination in a later
    // Update.
    if (glm::length(a->velocity()) < kStalled) PickWanderPoint();
}

void AIBehaviour::KnockedOut() {
    // Counts each fall, even one with nobody to credit.
    ++KGlobal::KillsNumber;
    engine::GameObject* hitter = WhoShootedMe.get();
    if (hitter && hitter->CompareTag("Target")) {
        if (auto* other = hitter->GetComponent<AIBehaviour>()) {
            other->Scale();
            ++other->killnumber;
        }
    } else if (auto* player = hitter ? hitter->GetComponent<OurPlayerMovement>() : nullptr) {
        player->Scale();
    } else {
        // Only a hit sends a bot over the edge; should one fall unhit, nobody gets the credit.
        engine::log::Warn("AIBehaviour: '{}' fell without a hitter to credit", gameObject().name());
    }
    ArenaSound::Play(arena_sound::kFall, 0.7f);
    // Being inactive keeps the next Update from counting the same fall again.
    gameObject().SetActive(false);
}

void AIBehaviour::OnCollisionEnter(engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject.get();
    // Until isjump is set, touching the arena is ignored, so contact right at the hit does not end
    // the stun.
    if (!isjump || !other || !other->CompareTag("Arena")) return;
    if (engine::NavMeshAgent* a = agent.get()) a->setEnabled(true);
    isjump = false;
    walk = false;
}

void AIBehaviour::createnewball() {
    SnowBallBehaviour::GiveNewBall(gameObject(), newball, "AIBehaviour");
}

void AIBehaviour::hold() {
    // The bot is passed as a parameter, not captured: the routine outlives the temporary lambda,
    // and a capture would dangle after the wait.
    StartRoutine([](AIBehaviour* self) -> engine::Routine {
        co_await engine::WaitRealSeconds{0.2f};
        self->isjump = true;
    }(this));
}

void AIBehaviour::Scale() {
    // Raised before Grow reads it: the third step of the shared count still scales by 1.5, the
    // fourth by 1.1, even if it is this bot's first.
    ++KGlobal::addnum1;
    arena::Grow(transform(), KGlobal::addnum1);
}
