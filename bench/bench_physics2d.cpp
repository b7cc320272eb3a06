// The 2D physics adapter against raw Box2D: 200 dynamic circles in a walled box, one fixed step.
// Every 250 steps the circles are scattered again (untimed) so the pile never falls asleep.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

namespace {

constexpr int kBodies = 200;
constexpr float kStep = 0.02f;
constexpr int kStepsPerScatter = 250;

// A repeatable spot and velocity for circle i (20 columns, 10 rows inside a 12 × 24 m box).
b2Vec2 Spot(int i) {
    return {-5.0f + 0.5f * static_cast<float>(i % 20), 1.0f + 0.6f * static_cast<float>(i / 20)};
}
b2Vec2 Push(int i) {
    return {static_cast<float>((i * 7) % 11) - 5.0f, static_cast<float>((i * 5) % 7)};
}

// The walls: a floor and two sides, as (centre, half extents).
struct Wall {
    b2Vec2 centre, half;
};
const Wall kWalls[] = {
    {{0, -0.5f}, {6.5f, 0.5f}}, {{-6.5f, 12}, {0.5f, 12}}, {{6.5f, 12}, {0.5f, 12}}};

void StepAdapter(benchmark::State& state) {
    engine::Engine engine;
    engine::Scene& scene = engine.activeScene();
    for (const Wall& w : kWalls) {
        auto& o = scene.Create("wall");
        o.transform().setPosition({w.centre.x, w.centre.y, 0});
        o.AddComponent<engine::BoxCollider2D>().setSize({2 * w.half.x, 2 * w.half.y});
    }
    std::vector<engine::Rigidbody2D*> bodies;
    for (int i = 0; i < kBodies; ++i) {
        auto& o = scene.Create("ball");
        o.AddComponent<engine::CircleCollider2D>().setRadius(0.2f);
        bodies.push_back(&o.AddComponent<engine::Rigidbody2D>());
    }
    auto scatter = [&] {
        for (int i = 0; i < kBodies; ++i) {
            bodies[static_cast<size_t>(i)]->transform().setPosition({Spot(i).x, Spot(i).y, 0});
            bodies[static_cast<size_t>(i)]->setVelocity({Push(i).x, Push(i).y});
        }
    };
    engine::Physics2D& world = engine::Physics2D::Of(scene);
    int steps = 0;
    for (auto _ : state) {
        if (steps++ % kStepsPerScatter == 0) {
            state.PauseTiming();
            scatter();
            state.ResumeTiming();
        }
        world.Simulate(kStep);
        world.Dispatch();
    }
}
BENCHMARK(StepAdapter)->Name("physics2d/step_200_bodies");

void StepRaw(benchmark::State& state) {
    b2World world(b2Vec2(0, -9.81f));
    for (const Wall& w : kWalls) {
        b2BodyDef def;
        def.position = w.centre;
        b2PolygonShape box;
        box.SetAsBox(w.half.x, w.half.y);
        world.CreateBody(&def)->CreateFixture(&box, 0);
    }
    std::vector<b2Body*> bodies;
    for (int i = 0; i < kBodies; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        b2CircleShape circle;
        circle.m_radius = 0.2f;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 1;
        fixture.friction = 0.4f;
        bodies.push_back(world.CreateBody(&def));
        bodies.back()->CreateFixture(&fixture);
    }
    int steps = 0;
    for (auto _ : state) {
        if (steps++ % kStepsPerScatter == 0) {
            state.PauseTiming();
            for (int i = 0; i < kBodies; ++i) {
                bodies[static_cast<size_t>(i)]->SetTransform(Spot(i), 0);
                bodies[static_cast<size_t>(i)]->SetLinearVelocity(Push(i));
                bodies[static_cast<size_t>(i)]->SetAwake(true);
            }
            state.ResumeTiming();
        }
        world.Step(kStep, 8, 3);
    }
}
BENCHMARK(StepRaw)->Name("physics2d/step_200_bodies_raw");

}  // namespace
