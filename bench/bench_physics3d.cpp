// One fixed step of a 3D world: our adapter (transform sync, pose write-back, contact
// collection) against raw Bullet stepping the same 50 boxes on the same ground; a step among
// thousands of standing triggers (pickups waiting on an arena); loading and unloading a scene
// full of them.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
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

// A frame of the same world in which twenty shadows each cast a ray down after the step.
void StepAndRays(benchmark::State& state) {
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
    for (int i = 0; i < 100; ++i) physics.Simulate(kStep);
    engine::RaycastHit hit;
    for (auto _ : state) {
        physics.Simulate(kStep);
        physics.Dispatch();
        for (int r = 0; r < 20; ++r)
            benchmark::DoNotOptimize(
                physics.Raycast({static_cast<float>(r) - 10, 20, 5}, {0, -1, 0}, hit, 30));
    }
}
BENCHMARK(StepAndRays)->Name("physics3d/step_and_20_rays")->Unit(benchmark::kMicrosecond);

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

// `count` body-less sphere triggers (radius 0.5) on a square grid `spacing` metres apart.
void StandingTriggers(engine::Scene& scene, int count, float spacing) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
        engine::GameObject& o = scene.Create("Pickup");
        o.transform().setPosition(
            {static_cast<float>(i % side) * spacing, 0.5f, static_cast<float>(i / side) * spacing});
        o.AddComponent<engine::SphereCollider>().setIsTrigger(true);
    }
}

// A step of a world holding 2000 standing triggers and nothing else: what standing still costs.
// Apart, their boxes do not overlap; crowded (0.8 m), each overlaps its neighbours.
void TriggersStanding(benchmark::State& state, float spacing) {
    engine::Engine engine;
    auto& physics = engine.activeScene().System<engine::Physics3D>();
    StandingTriggers(engine.activeScene(), 2000, spacing);
    for (int i = 0; i < 10; ++i) physics.Simulate(kStep);
    for (auto _ : state) {
        physics.Simulate(kStep);
        physics.Dispatch();
    }
}
BENCHMARK_CAPTURE(TriggersStanding, apart, 2.0f)
    ->Name("physics3d/triggers_standing_2000")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TriggersStanding, crowded, 0.8f)
    ->Name("physics3d/triggers_crowded_2000")
    ->Unit(benchmark::kMicrosecond);

// 2000 body-less triggers 1.5 m apart, each bobbing every step, with 20 balls rolling through
// them: what an arena of moving pickups costs with the few things that collect them.
void TriggersMovingWithBalls(benchmark::State& state) {
    engine::Engine engine;
    auto& physics = engine.activeScene().System<engine::Physics3D>();
    physics.setGravity({0, 0, 0});
    StandingTriggers(engine.activeScene(), 2000, 1.5f);
    std::vector<engine::Transform*> bobbing;
    for (engine::GameObject* o : engine.activeScene().roots()) bobbing.push_back(&o->transform());
    std::vector<engine::Transform*> balls;
    for (int i = 0; i < 20; ++i) {
        engine::GameObject& ball = engine.CreateObject("Ball");
        ball.transform().setPosition({0, 0.5f, 3.0f * static_cast<float>(i)});
        ball.AddComponent<engine::SphereCollider>().setRadius(0.3f);
        ball.AddComponent<engine::Rigidbody>().setVelocity({8, 0, 0});
        balls.push_back(&ball.transform());
    }
    int step = 0;
    auto bob = [&] {
        const float y = 0.5f + 0.2f * std::sin(0.1f * static_cast<float>(++step));
        for (engine::Transform* t : bobbing) {
            engine::Vector3 p = t->position();
            t->setPosition({p.x, y, p.z});
        }
        // Past the far side, a ball comes in again at the near one.
        for (engine::Transform* t : balls)
            if (engine::Vector3 p = t->position(); p.x > 66) t->setPosition({0, p.y, p.z});
    };
    for (int i = 0; i < 10; ++i) bob(), physics.Simulate(kStep), physics.Dispatch();
    for (auto _ : state) {
        bob();
        physics.Simulate(kStep);
        physics.Dispatch();
    }
}
BENCHMARK(TriggersMovingWithBalls)
    ->Name("physics3d/triggers_bobbing_2000_balls_20")
    ->Unit(benchmark::kMicrosecond);

// Loading a scene of N standing triggers, one step (they enter Bullet), and unloading it.
void TriggersLoadUnload(benchmark::State& state) {
    engine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    engine.RegisterScene("Pickups",
                         [count](engine::Scene& s) { StandingTriggers(s, count, 2.0f); });
    engine.RegisterScene("Empty", [](engine::Scene&) {});
    for (auto _ : state) {
        engine.LoadSceneNow("Pickups");
        engine::Physics3D::Active().Simulate(kStep);
        engine.LoadSceneNow("Empty");
    }
    state.SetComplexityN(count);
}
BENCHMARK(TriggersLoadUnload)
    ->Name("physics3d/triggers_load_unload")
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
