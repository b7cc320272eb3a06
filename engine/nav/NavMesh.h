// NavMesh: a scene's navigation mesh and its crowd. Build() rasterises the boxes of the scene's
// NavMeshSurface objects (minus NavMeshObstacle boxes) into a Recast mesh; agents then walk it
// as DetourCrowd agents, moved once per fixed step.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

#include <memory>
#include <vector>

namespace engine {

class NavMeshAgent;

struct NavMeshHit {
    Vector3 position{0};
    float distance = 0;  // metres from the sampled point
};

// Agent size the mesh is built for (metres).
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45;  // degrees
    float cellSize = 0.2f;
    // Agents the crowd holds. DetourCrowd allocates its pool once, when the mesh is built; an
    // agent enabled beyond it logs "the crowd is full" and stands still. At least 1.
    int maxAgents = 256;
};

class NavMesh : public SceneSystem {
public:
    NavMesh();
    ~NavMesh() override;

    // Builds (or rebuilds) the scene's mesh; false with a log line when nothing is walkable.
    static bool Build(Scene& scene, const NavMeshBuildSettings& settings = {});
    static NavMesh& Active();

    bool built() const;
    // The nearest point of the mesh within maxDistance (metres) of `point`.
    bool SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit) const;

    void Simulate(float dt) override;
    int Order() const override { return -10; }  // before physics, so kinematic bodies follow

    // Used by the agents.
    void Register(NavMeshAgent& a);
    void Unregister(NavMeshAgent& a);
    struct Internals;
    Internals& internals() const { return *in_; }

private:
    bool BuildFrom(Scene& scene, const NavMeshBuildSettings& settings);
    std::unique_ptr<Internals> in_;
    std::vector<Ref<NavMeshAgent>> agents_;
};

}  // namespace engine
