// NavMeshAgent: walks its object over the scene's NavMesh as a crowd agent. While enabled it
// drives the transform (a Rigidbody on the same object is made kinematic); when disabled the
// body is dynamic again and physics moves the object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class NavMesh;

// How carefully an agent steers round the others: High samples as many velocities as Detour does
// by default, Medium and Low fewer (cheaper in a big crowd), None only keeps apart by separation.
enum class ObstacleAvoidance { None, Low, Medium, High };

class NavMeshAgent : public Component {
public:
    // m/s and m/s²; 0 stops the agent. Negative values are taken as 0.
    float speed() const { return speed_; }
    void setSpeed(float s);
    float acceleration() const { return acceleration_; }
    void setAcceleration(float a);
    float radius = 0.5f;
    float height = 2.0f;
    // Turn the object to face where it walks.
    bool updateRotation = true;
    // A destination within this many metres of the last one moves the end of the path the agent
    // follows (along the mesh) instead of searching a new path: a chaser re-aimed every step
    // costs little. 0 searches anew every time.
    float retargetDistance = 0;

    ObstacleAvoidance obstacleAvoidance() const { return avoidance_; }
    void setObstacleAvoidance(ObstacleAvoidance quality);
    // Metres round the agent in which others are avoided; 0 (the default) is 12 radii. Negative
    // values are taken as 0.
    float avoidanceRange() const { return avoidanceRange_; }
    void setAvoidanceRange(float metres);

    // Heads for the mesh point nearest `target`. The velocity keeps ramping from what it is.
    bool SetDestination(const Vector3& target);
    Vector3 destination() const { return destination_; }
    Vector3 velocity() const;
    // The agent stands on the mesh (it is in the crowd).
    bool isOnNavMesh() const { return index_ >= 0; }
    // Places the agent at the mesh point nearest `position`, keeping no path.
    bool Warp(const Vector3& position);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMesh;
    void Join();  // into the crowd at the transform's position
    void Leave();
    void PushParams();
    void Drive();  // after the crowd's update: the transform follows the agent

    float speed_ = 3.5f;
    ObstacleAvoidance avoidance_ = ObstacleAvoidance::High;
    float avoidanceRange_ = 0;
    float acceleration_ = 8;
    Vector3 destination_{0};
    bool hasDestination_ = false;
    int index_ = -1;           // crowd slot, -1 when off the mesh
    NavMesh* mesh_ = nullptr;  // set while registered (that mesh unregisters it)
};

}  // namespace engine
