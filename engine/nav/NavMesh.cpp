/*
 * Keeps a scene's agents registered across mesh rebuilds and steps the crowd that moves them.
 * Build takes the agents out of the old crowd, drops the Detour objects and lets the agents join
 * again once BuildFrom succeeds. Simulate updates the crowd first and then has the agents copy the
 * result to their transforms.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavInternals.h"
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>

namespace engine {

NavMesh::NavMesh() : in_(std::make_unique<Internals>()) {
    in_->filter.setIncludeFlags(kWalkFlag);
    in_->filter.setExcludeFlags(0);
}

NavMesh::~NavMesh() {
    // Agents can outlive the mesh; cleared like this, their setters and OnDisable no longer reach
    // for it.
    for (auto& r : agents_)
        if (NavMeshAgent* a = r.get()) a->mesh_ = nullptr, a->index_ = -1;
}

NavMesh& NavMesh::Active() {
    return Engine::Current().activeScene().System<NavMesh>();
}

bool NavMesh::built() const {
    return in_->mesh != nullptr;
}

bool NavMesh::Build(Scene& scene, const NavMeshBuildSettings& settings) {
    NavMesh& nav = scene.System<NavMesh>();
    for (auto& r : nav.agents_)
        if (r) r->Leave();
    // The crowd and the query point into the mesh, so they go first.
    nav.in_->crowd.reset();
    nav.in_->query.reset();
    nav.in_->mesh.reset();
    if (!nav.BuildFrom(scene, settings)) return false;
    for (auto& r : nav.agents_)
        if (r) r->Join();
    return true;
}

bool NavMesh::SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit) const {
    if (!in_->query || !(maxDistance > 0)) return false;
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(
            in_->query->findNearestPoly(&point.x, extents, &in_->filter, &ref, nearest)) ||
        !ref)
        return false;
    const Vector3 p(nearest[0], nearest[1], nearest[2]);
    const float d = glm::length(p - point);
    // The search covers a box, whose corners lie beyond maxDistance: with 4, a point offset by (3,
    // 0, 3) is found but is 4.24 away.
    if (d > maxDistance) return false;
    hit.position = p;
    hit.distance = d;
    return true;
}

void NavMesh::Register(NavMeshAgent& a) {
    a.mesh_ = this;
    agents_.emplace_back(&a);
    a.Join();
}

void NavMesh::Unregister(NavMeshAgent& a) {
    a.Leave();
    a.mesh_ = nullptr;
    std::erase_if(agents_, [&](const Ref<NavMeshAgent>& r) { return r.get() == &a || !r; });
}

void NavMesh::Simulate(float dt) {
    // The loop below dereferences without a check, so dead references must go first.
    std::erase_if(agents_, [](const Ref<NavMeshAgent>& r) { return !r; });
    if (!in_->crowd || dt <= 0) return;
    in_->crowd->update(dt, nullptr);
    for (auto& r : agents_) r->Drive();
}

}  // namespace engine
