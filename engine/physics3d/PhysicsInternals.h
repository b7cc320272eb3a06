// The Bullet objects behind a Physics3D world (private to the module).
#pragma once

#include "engine/physics3d/Physics3D.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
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

// Keeps the pairs the layer matrix or one body rules out from ever entering the pair cache: in a
// crowd of one group's members (a layer that ignores itself) they would be added and dropped
// step after step. The broadphase looks at every moving shape each step, so a pair that the
// matrix allows later is found then.
class LayerPairFilter : public btOverlapFilterCallback {
public:
    explicit LayerPairFilter(const Physics3D& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

private:
    const Physics3D& world_;
};

struct Physics3D::Internals {
    explicit Internals(const Physics3D& owner)
        : dispatcher(&config, owner),
          pairFilter(owner),
          world(&dispatcher, &broadphase, &solver, &config) {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
    }
    btDefaultCollisionConfiguration config;
    LayerDispatcher dispatcher;
    LayerPairFilter pairFilter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    std::vector<btTransform> places;  // a body's part placements, reused across steps
    // Triggers without a body: they only ever meet what moves in Bullet (bodies, triggers on
    // bodies, controllers), so each step asks this tree about those few instead of keeping
    // thousands of moving shapes in Bullet's broadphase.
    btDbvt triggers;
    // A trigger and a Bullet object whose boxes overlapped at the last step, with Bullet's
    // contact algorithm for them: its manifold sits among the dispatcher's, where the contact
    // collection reads it like any other.
    // Bullet's algorithms live in its dispatcher's pool and go back to it.
    struct FreeAlgorithm {
        btDispatcher* dispatcher;
        void operator()(btCollisionAlgorithm* a) const {
            a->~btCollisionAlgorithm();
            dispatcher->freeCollisionAlgorithm(a);
        }
    };
    struct TriggerPair {
        Collider* trigger;
        const btCollisionObject* other;
        std::unique_ptr<btCollisionAlgorithm, FreeAlgorithm> algorithm;
        uint64_t seen;  // the last step whose boxes overlapped
    };
    std::vector<TriggerPair> pairs;  // in the order they were met (so is their freeing)
    using PairKey = std::pair<const Collider*, const btCollisionObject*>;
    struct PairHash {
        size_t operator()(const PairKey& k) const {
            return std::hash<const void*>()(k.first) * 0x9e3779b97f4a7c15ull ^
                   std::hash<const void*>()(k.second);
        }
    };
    std::unordered_map<PairKey, size_t, PairHash> pairAt;  // index in pairs
    uint64_t step = 0;
};

// The collider a Bullet object and child index stand for (nullptr when none).
Collider* ColliderOf(const btCollisionObject& o, int childIndex);
// The body a Bullet object moves with (nullptr for static geometry and controllers).
const Rigidbody* BodyOf(const btCollisionObject& o);
bool IsTrigger(const btCollisionObject& o);

}  // namespace engine
