/*
 * Steers a bot's navigation agent once Global::gamestart is set. Update sends it to trackedPoint
 * while tracking is on and to wanderPoint otherwise. OnTriggerEnter turns tracking on; a longer
 * trail or a stall, both noticed in Update, turns it off.
 */
#include "games/minibot/AiBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics3d/Collider.h"
#include "games/minibot/ControlScript.h"
#include "games/minibot/Global.h"

#include <glm/geometric.hpp>

namespace {

constexpr float kArrived = 3;  // metres from the wander point
constexpr float kStalled = 1;  // m/s: a slower agent is given a new wander point

}  // namespace

void AiBehaviour::Start() {
    agent = GetComponent<engine::NavMeshAgent>();
    control_ = GetComponent<ControlScript>();
    wanderRadius = engine::Random::Range(30.0f, 70.0f);
    // The starting length is the baseline, so that just later growth counts as a catch.
    StoredMINIBOTCOLLECTED = Trail();
    PickWanderPoint();
}

int AiBehaviour::Trail() const {
    const ControlScript* c = control_.get();
    return c ? c->NextSlot : 0;
}

void AiBehaviour::PickWanderPoint() {
    const engine::Vector3 here = transform().position();
    const engine::Vector3 random = engine::Random::insideUnitSphere() * wanderRadius + here;
    engine::NavMeshHit hit;
    auto* mesh = gameObject().scene().FindSystem<engine::NavMesh>();
    if (!mesh || !mesh->SamplePosition(random, wanderRadius, hit)) {
        wanderPoint = here;  // nothing walkable in reach: another try next frame
        return;
    }
    // Keeping the bot's own height leaves the ground's ups and downs out of the arrival check in
    // Update.
    wanderPoint = {hit.position.x, here.y, hit.position.z};
}

void AiBehaviour::Update() {
    if (!Global::gamestart) return;
    engine::NavMeshAgent* a = agent.get();
    if (!a) return;
    if (tracking) {
        a->SetDestination(trackedPoint);
    } else {
        if (glm::distance(transform().position(), wanderPoint) < kArrived)
            PickWanderPoint();
        else
            a->SetDestination(wanderPoint);
        if (a->speed() != wanderSpeed) a->setSpeed(wanderSpeed);
    }
    if (const int now = Trail(); now > StoredMINIBOTCOLLECTED) {
        tracking = false;
        StoredMINIBOTCOLLECTED = now;
    }
    // This also ends a vain chase: trackedPoint is a fixed spot, so when the mini-bot there is
    // gone the agent arrives, slows down and goes back to wandering.
    if (glm::length(a->velocity()) < kStalled) {
        tracking = false;
        PickWanderPoint();
    }
}

void AiBehaviour::OnTriggerEnter(engine::Collider& other) {
    // While one target is tracked, others that enter are ignored.
    if (!Global::gamestart || tracking || !other.gameObject().CompareTag("MiniBot")) return;
    tracking = true;
    trackedPoint = other.transform().position();
}

void AiBehaviour::OnCollisionEnter(engine::Collision&) {
    if (Global::gamestart) PickWanderPoint();
}
