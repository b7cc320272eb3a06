// The Bullet objects behind a Physics3D world (private to the module).
#pragma once

#include "engine/physics3d/Physics3D.h"

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

class Collider;
class Rigidbody;

// Applies the layer matrix and keeps the parts of one body apart.
class LayerDispatcher : public btCollisionDispatcher {
public:
    LayerDispatcher(btCollisionConfiguration* config, const Physics3D& world)
        : btCollisionDispatcher(config), world_(world) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;

private:
    const Physics3D& world_;
};

struct Physics3D::Internals {
    explicit Internals(const Physics3D& owner)
        : dispatcher(&config, owner), world(&dispatcher, &broadphase, &solver, &config) {}
    btDefaultCollisionConfiguration config;
    LayerDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    std::vector<btTransform> places;  // a body's part placements, reused across steps
};

// The collider a Bullet object and child index stand for (nullptr when none).
Collider* ColliderOf(const btCollisionObject& o, int childIndex);
// The body a Bullet object moves with (nullptr for static geometry and controllers).
const Rigidbody* BodyOf(const btCollisionObject& o);
bool IsTrigger(const btCollisionObject& o);

}  // namespace engine
