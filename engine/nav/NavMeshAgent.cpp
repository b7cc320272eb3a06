/*
 * Ties an object's transform to an agent slot in the DetourCrowd of its scene's NavMesh. The slot
 * is index_: Join obtains it, Leave gives it up, and while it is -1 the setters just store their
 * values. Settings and destination live in the component, so they carry over when a rebuild makes
 * the agent leave and join again. After each crowd update Drive copies the simulated position back
 * to the transform.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavInternals.h"
#include "engine/physics3d/Rigidbody.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// How far off the mesh an agent, a destination or a warp may be and still find it (metres).
constexpr float kReach = 4;
constexpr unsigned char kSteering = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                                    DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;

// The crowd's avoidance settings slot of a quality (NavMesh::Build fills them).
unsigned char SlotOf(ObstacleAvoidance q) {
    switch (q) {
        case ObstacleAvoidance::Low:
            return kAvoidLow;
        case ObstacleAvoidance::Medium:
            return kAvoidMedium;
        default:
            return kAvoidHigh;
    }
}

// Join and PushParams both set avoidance through here, so a new agent and a changed one get the
// same values. None still maps to the High slot, but that has no effect because the avoidance flag
// stays off. A range of 0 with radius 0.5 gives 6 metres.
void Steering(dtCrowdAgentParams& p, ObstacleAvoidance q, float range, float radius) {
    p.updateFlags = kSteering;
    if (q != ObstacleAvoidance::None) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    p.obstacleAvoidanceType = SlotOf(q);
    p.collisionQueryRange = range > 0 ? range : radius * 12;
}
}  // namespace

void NavMeshAgent::OnEnable() {
    // Hand-over: while the agent walks, the body only follows the transform.
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->setIsKinematic(true);
    gameObject().scene().System<NavMesh>().Register(*this);
}

void NavMeshAgent::OnDisable() {
    // Read before Unregister, which gives up the slot; after that velocity() returns zero.
    const Vector3 v = velocity();
    if (mesh_) mesh_->Unregister(*this);
    if (Rigidbody* body = GetComponent<Rigidbody>()) {
        body->setIsKinematic(false);
        body->setVelocity(v);  // physics takes over at the pace the agent had
    }
}

void NavMeshAgent::setSpeed(float s) {
    // With 0 as the first argument, NaN ends up as 0 too.
    speed_ = std::max(0.0f, s);
    PushParams();
}

void NavMeshAgent::setAcceleration(float a) {
    acceleration_ = std::max(0.0f, a);
    PushParams();
}

void NavMeshAgent::setObstacleAvoidance(ObstacleAvoidance quality) {
    avoidance_ = quality;
    PushParams();
}

void NavMeshAgent::setAvoidanceRange(float metres) {
    avoidanceRange_ = std::max(0.0f, metres);
    PushParams();
}

void NavMeshAgent::Join() {
    // An agent that already holds a slot is left alone, so it cannot be added twice.
    if (!mesh_ || index_ >= 0) return;
    NavMesh::Internals& in = mesh_->internals();
    if (!in.crowd) return;  // no mesh yet: NavMesh::Build brings the agent in
    NavMeshHit hit;
    if (!mesh_->SamplePosition(transform().position(), kReach, hit)) {
        log::Warn("NavMeshAgent on '{}': no navmesh near {}, {}, {}", name(),
                  transform().position().x, transform().position().y, transform().position().z);
        // The agent stays registered without a slot, so the next successful NavMesh::Build tries
        // again.
        return;
    }
    dtCrowdAgentParams p{};
    p.radius = radius;
    p.height = height;
    p.maxAcceleration = acceleration_;
    p.maxSpeed = speed_;
    p.pathOptimizationRange = radius * 30;
    Steering(p, avoidance_, avoidanceRange_, radius);
    p.separationWeight = 2;
    index_ = in.crowd->addAgent(&hit.position.x, &p);
    if (index_ < 0) {
        log::Warn("NavMeshAgent on '{}': the crowd is full", name());
        return;
    }
    transform().setPosition(hit.position);
    // Sends a destination that was set while off the mesh or kept through a rebuild. With
    // retargetDistance above 0 it counts as near, but a newly added agent has no valid target yet,
    // so the full search runs.
    if (hasDestination_) SetDestination(destination_);
}

void NavMeshAgent::Leave() {
    if (mesh_ && index_ >= 0 && mesh_->internals().crowd)
        mesh_->internals().crowd->removeAgent(index_);
    index_ = -1;
}

void NavMeshAgent::PushParams() {
    if (!mesh_ || index_ < 0) return;
    dtCrowd& crowd = *mesh_->internals().crowd;
    // Starts from the parameters in use because the update replaces the whole set. The radius and
    // height stay those of the last Join, so changing the public fields shows only after the agent
    // joins again.
    dtCrowdAgentParams p = crowd.getAgent(index_)->params;
    p.maxSpeed = speed_;
    p.maxAcceleration = acceleration_;
    Steering(p, avoidance_, avoidanceRange_, p.radius);
    crowd.updateAgentParameters(index_, &p);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    // Compared before destination_ is overwritten, and so against the previous request rather than
    // the one that was last searched. With retargetDistance 2, targets at x = 10, 11.5 and 13 are
    // each near the one before.
    const bool near = hasDestination_ && retargetDistance > 0 &&
                      glm::distance(target, destination_) <= retargetDistance;
    destination_ = target;
    hasDestination_ = true;
    // The target is remembered although the call returns false; Join requests it later.
    if (!mesh_ || index_ < 0) return false;
    NavMesh::Internals& in = mesh_->internals();
    if (near) {
        // The path in hand still leads there: slide its end along the mesh, no new search.
        dtCrowdAgent* a = in.crowd->getEditableAgent(index_);
        if (a->targetState == DT_CROWDAGENT_TARGET_VALID && a->corridor.getPathCount() > 0 &&
            a->corridor.moveTargetPosition(&target.x, in.query.get(), &in.filter)) {
            // The crowd keeps its own record of the target, which must match the corridor's new
            // end.
            dtVcopy(a->targetPos, a->corridor.getTarget());
            a->targetRef = a->corridor.getLastPoly();
            return true;
        }
    }
    const float extents[3] = {kReach, kReach, kReach};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(in.query->findNearestPoly(&target.x, extents, &in.filter, &ref, nearest)) ||
        !ref)
        return false;
    // A new target keeps the agent's velocity: the crowd ramps from it by the acceleration.
    return in.crowd->requestMoveTarget(index_, ref, nearest);
}

Vector3 NavMeshAgent::velocity() const {
    if (!mesh_ || index_ < 0) return Vector3(0);
    const float* v = mesh_->internals().crowd->getAgent(index_)->vel;
    return {v[0], v[1], v[2]};
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!mesh_) return false;
    // Join ignores an agent that still has a slot, so the old one is given up first. If no mesh is
    // within kReach of the new position, the transform stays there and the result is false.
    Leave();
    transform().setPosition(position);
    hasDestination_ = false;
    Join();
    return index_ >= 0;
}

void NavMeshAgent::Drive() {
    if (index_ < 0) return;
    const dtCrowdAgent* a = mesh_->internals().crowd->getAgent(index_);
    transform().setPosition({a->npos[0], a->npos[1], a->npos[2]});
    // Height is left out so that the object stays upright on slopes. At 0.1 m/s or less it keeps
    // its last facing, which also avoids normalizing a zero vector. glm's default look rotation
    // aims -Z along its argument, so the negated direction turns +Z towards the motion.
    const Vector3 v(a->vel[0], 0, a->vel[2]);
    if (updateRotation && glm::length(v) > 0.1f)
        transform().setRotation(glm::quatLookAt(-glm::normalize(v), Vector3(0, 1, 0)));
}

}  // namespace engine
