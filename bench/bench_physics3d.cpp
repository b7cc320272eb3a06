// One fixed step of a 3D world: our adapter (transform sync, pose write-back, contact
// collection) against raw Bullet stepping the same 50 boxes on the same ground.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace {

constexpr int kBodies = 50;
constexpr float kStep = 0.02f;

// Five columns of ten boxes, slightly apart, over a 40 × 40 slab.
btVector3 Place(int i) {
    return {static_cast<float>(i % 5) * 1.5f, 0.5f + static_cast<float>(i / 5) * 1.05f, 0};
}

void Ours(benchmark::State& state) {
    engine::Engine engine;
    auto& physics = engine.activeScene().System<engine::Physics3D>();
    engine::GameObject& ground = engine.CreateObject("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().setSize({40, 1, 40});
    for (int i = 0; i < kBodies; ++i) {
        engine::GameObject& b = engine.CreateObject("Box");
        const btVector3 p = Place(i);
        b.transform().setPosition({p.x(), p.y(), p.z()});
        b.AddComponent<engine::BoxCollider>();
        b.AddComponent<engine::Rigidbody>();
    }
    for (int i = 0; i < 100; ++i) physics.Simulate(kStep);  // past the first fall
    for (auto _ : state) {
        physics.Simulate(kStep);
        physics.Dispatch();
    }
}
BENCHMARK(Ours)->Name("physics3d/step")->Unit(benchmark::kMicrosecond);

void RawBullet(benchmark::State& state) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity({0, -9.81f, 0});
    btBoxShape groundShape({20, 0.5f, 20});
    btCollisionObject ground;
    ground.setCollisionShape(&groundShape);
    ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, -0.5f, 0}));
    world.addCollisionObject(&ground);
    btBoxShape boxShape({0.5f, 0.5f, 0.5f});
    btVector3 inertia;
    boxShape.calculateLocalInertia(1, inertia);
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    for (int i = 0; i < kBodies; ++i) {
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &boxShape, inertia);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), Place(i));
        auto& b = bodies.emplace_back(std::make_unique<btRigidBody>(info));
        b->setActivationState(DISABLE_DEACTIVATION);  // as ours: resting bodies stay awake
        world.addRigidBody(b.get());
    }
    for (int i = 0; i < 100; ++i) world.stepSimulation(kStep, 0, kStep);
    for (auto _ : state) world.stepSimulation(kStep, 0, kStep);
    for (auto& b : bodies) world.removeRigidBody(b.get());
    world.removeCollisionObject(&ground);
}
BENCHMARK(RawBullet)->Name("physics3d/step_raw_bullet")->Unit(benchmark::kMicrosecond);

}  // namespace
