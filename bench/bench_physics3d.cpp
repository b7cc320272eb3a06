// One fixed step of a 3D world: our adapter (transform sync, pose write-back, contact
// collection) against raw Bullet stepping the same 50 boxes on the same ground, in one
// benchmark that checks the two worlds agree at the end; the same step with ray casts; a step among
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

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kStep = 0.02f;

// The world both sides of a comparison step, built by one description: a 40 × 40 slab and 50
// one-metre boxes of 1 kg in ten columns of five, each box 5 cm over the one below, with the
// adapter's default drags (linear 0, angular 0.05) and Bullet's default solver (10 iterations)
// on both sides. Short columns stand for the whole run, so the work stays what was set up.
struct StackedBoxes {
    static constexpr int kBodies = 50;
    static constexpr int kColumns = 10;
    static constexpr float kAngularDrag = 0.05f;
    static constexpr float kGroundY = -0.5f;
    static constexpr float kGroundSize = 40;

    static btVector3 Place(int i) {
        return {static_cast<float>(i % kColumns) * 1.5f - 6.75f,
                0.5f + static_cast<float>(i / kColumns) * 1.05f, 0};
    }
    // Builds it through `side`: AddGround(centre, size) once, then AddBox(centre) per box.
    template <class Side>
    static void Build(Side& side) {
        side.AddGround({0, kGroundY, 0}, {kGroundSize, 1, kGroundSize});
        for (int i = 0; i < kBodies; ++i) side.AddBox(Place(i));
    }
};

// The boxes through our adapter: objects with a box collider and a rigid body each.
class OursStack {
public:
    OursStack() : physics_(engine_.activeScene().System<engine::Physics3D>()) {
        StackedBoxes::Build(*this);
    }
    void AddGround(const btVector3& centre, const btVector3& size) {
        engine::GameObject& ground = engine_.CreateObject("Ground");
        ground.transform().setPosition({centre.x(), centre.y(), centre.z()});
        ground.AddComponent<engine::BoxCollider>().setSize({size.x(), size.y(), size.z()});
    }
    void AddBox(const btVector3& centre) {
        engine::GameObject& b = engine_.CreateObject("Box");
        b.transform().setPosition({centre.x(), centre.y(), centre.z()});
        b.AddComponent<engine::BoxCollider>();
        auto& body = b.AddComponent<engine::Rigidbody>();
        body.setMass(1);
        body.setDrag(0);
        body.setAngularDrag(StackedBoxes::kAngularDrag);
        bodies_.push_back(&body);
    }
    void Step() {
        physics_.Simulate(kStep);
        physics_.Dispatch();
    }
    btVector3 Position(int i) const {
        const engine::Vector3 p = bodies_[static_cast<size_t>(i)]->position();
        return {p.x, p.y, p.z};
    }
    engine::Physics3D& physics() { return physics_; }

private:
    engine::Engine engine_;
    engine::Physics3D& physics_;
    std::vector<engine::Rigidbody*> bodies_;
};

// The same boxes on Bullet alone, made as the adapter makes them: a box shape each, awake for
// good, gravity on the body, damping as the adapter turns drag into it.
class RawStack {
public:
    RawStack()
        : dispatcher_(&config_),
          world_(&dispatcher_, &broadphase_, &solver_, &config_),
          boxShape_({0.5f, 0.5f, 0.5f}) {
        world_.setGravity({0, -9.81f, 0});
        StackedBoxes::Build(*this);
        // As the adapter does it: bodies enter the world as they are made, a body-less collider
        // at the next step, in the static group, which pairs only with what moves.
        const int all = btBroadphaseProxy::AllFilter, statics = btBroadphaseProxy::StaticFilter;
        world_.addCollisionObject(ground_.get(), statics, all ^ statics);
    }
    ~RawStack() {
        for (auto& b : bodies_) world_.removeRigidBody(b.get());
        if (ground_) world_.removeCollisionObject(ground_.get());
    }
    void AddGround(const btVector3& centre, const btVector3& size) {
        groundShape_ = std::make_unique<btBoxShape>(size * 0.5f);
        ground_ = std::make_unique<btCollisionObject>();
        ground_->setCollisionShape(groundShape_.get());
        ground_->setWorldTransform(btTransform(btQuaternion::getIdentity(), centre));
    }
    void AddBox(const btVector3& centre) {
        btVector3 inertia;
        boxShape_.calculateLocalInertia(1, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &boxShape_, inertia);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), centre);
        auto& b = bodies_.emplace_back(std::make_unique<btRigidBody>(info));
        b->setActivationState(DISABLE_DEACTIVATION);
        b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(world_.getGravity());
        b->setDamping(0, 1.0f - std::exp(-StackedBoxes::kAngularDrag));
        world_.addRigidBody(b.get());
    }
    void Step() { world_.stepSimulation(kStep, 0, kStep); }
    btVector3 Position(int i) const {
        return bodies_[static_cast<size_t>(i)]->getWorldTransform().getOrigin();
    }

private:
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btBoxShape boxShape_;
    std::unique_ptr<btBoxShape> groundShape_;
    std::unique_ptr<btCollisionObject> ground_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

// How far apart two boxes of the same index may be after a build's steps: the worlds step alike
// to the last bit until the first contacts, whose float-level differences the resting stacks'
// slow creep carries to about a centimetre over those steps. A box that topples or falls off is
// metres off. And how far from its column a box may stray before the stack counts as fallen.
constexpr float kPoseTolerance = 0.02f;
constexpr float kStandTolerance = 0.1f;
constexpr long kStepsPerBuild = 200;

// Empty when both worlds hold every box at about the same place, still on its column; else the
// first box that is not.
std::string ComparePoses(const OursStack& ours, const RawStack& raw) {
    for (int i = 0; i < StackedBoxes::kBodies; ++i) {
        const btVector3 a = ours.Position(i), r = raw.Position(i);
        if (a.distance(r) > kPoseTolerance)
            return "box " + std::to_string(i) + " is " + std::to_string(a.distance(r)) +
                   " m apart in the two worlds";
        const btVector3 put = StackedBoxes::Place(i);
        if (btVector3(a.x() - put.x(), 0, a.z() - put.z()).length() > kStandTolerance)
            return "box " + std::to_string(i) + " left its column";
    }
    return {};
}

template <class F>
double Seconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Time: our step (Simulate + Dispatch). Counters: raw Bullet's step of the same world, and our
// time over it. The two step in turn, the first of each pair alternating, so a drift of the
// machine moves both. Both worlds are built afresh every kStepsPerBuild steps (outside the
// timing: the boxes drop their 5 cm and settle, then rest), and their poses are compared before.
void StepAgainstRaw(benchmark::State& state) {
    auto ours = std::make_unique<OursStack>();
    auto raw = std::make_unique<RawStack>();
    double oursTime = 0, rawTime = 0;
    long step = 0;
    auto compare = [&] {
        std::string gap = ComparePoses(*ours, *raw);
        if (!gap.empty()) state.SkipWithError(gap.c_str());
        return gap.empty();
    };
    for (auto _ : state) {
        if (step > 0 && step % kStepsPerBuild == 0) {
            if (!compare()) break;
            ours = std::make_unique<OursStack>();
            raw = std::make_unique<RawStack>();
        }
        double a = 0, r = 0;
        if (step++ % 2 == 0) {
            a = Seconds([&] { ours->Step(); });
            r = Seconds([&] { raw->Step(); });
        } else {
            r = Seconds([&] { raw->Step(); });
            a = Seconds([&] { ours->Step(); });
        }
        state.SetIterationTime(a);
        oursTime += a;
        rawTime += r;
    }
    if (state.error_occurred() || !compare()) return;
    state.counters["raw"] = benchmark::Counter(rawTime, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = rawTime > 0 ? oursTime / rawTime : 0;
}
BENCHMARK(StepAgainstRaw)
    ->Name("physics3d/step_50_boxes_vs_raw")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A frame of the same world in which twenty shadows each cast a ray down after the step.
void StepAndRays(benchmark::State& state) {
    OursStack ours;
    for (int i = 0; i < 100; ++i) ours.Step();
    engine::RaycastHit hit;
    for (auto _ : state) {
        ours.Step();
        for (int r = 0; r < 20; ++r)
            benchmark::DoNotOptimize(
                ours.physics().Raycast({static_cast<float>(r) - 10, 20, 5}, {0, -1, 0}, hit, 30));
    }
}
BENCHMARK(StepAndRays)->Name("physics3d/step_and_20_rays")->Unit(benchmark::kMicrosecond);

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
// them: what an arena of moving pickups costs with the few things that collect them. Ignored,
// the balls are on a layer the matrix keeps from the triggers' (a bot's solid body among the
// pickups only its sensing ring should notice).
void TriggersMovingWithBalls(benchmark::State& state, bool ignored) {
    engine::Engine engine;
    auto& physics = engine.activeScene().System<engine::Physics3D>();
    physics.setGravity({0, 0, 0});
    physics.IgnoreLayerCollision(0, 8, ignored);
    StandingTriggers(engine.activeScene(), 2000, 1.5f);
    std::vector<engine::Transform*> bobbing;
    for (engine::GameObject* o : engine.activeScene().roots()) bobbing.push_back(&o->transform());
    std::vector<engine::Transform*> balls;
    for (int i = 0; i < 20; ++i) {
        engine::GameObject& ball = engine.CreateObject("Ball");
        ball.setLayer(8);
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
BENCHMARK_CAPTURE(TriggersMovingWithBalls, met, false)
    ->Name("physics3d/triggers_bobbing_2000_balls_20")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TriggersMovingWithBalls, ignored, true)
    ->Name("physics3d/triggers_bobbing_2000_balls_20_ignored")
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
