// NavMeshAgent: walks its object over the scene's NavMesh as a crowd agent. While enabled it
// drives the transform (a Rigidbody on the same object is made kinematic); when disabled the
// body is dynamic again and physics moves the object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class NavMesh;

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
    float acceleration_ = 8;
    Vector3 destination_{0};
    bool hasDestination_ = false;
    int index_ = -1;           // crowd slot, -1 when off the mesh
    NavMesh* mesh_ = nullptr;  // set while registered (that mesh unregisters it)
};

}  // namespace engine
