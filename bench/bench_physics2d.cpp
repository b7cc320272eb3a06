// The 2D physics adapter against raw Box2D, side by side in one run: 200 dynamic circles in a
// walled box, one fixed step of 0.02 s on each side. The sides step in turn (which one goes
// first swaps every step) and each is timed on its own, so a change in the machine's load falls
// on both alike and the ratio holds while the times drift.
//
// Every 250 steps both piles are scattered again so they never settle: teleported, turned back
// to 0 and given a velocity that is never zero, which wakes every body on both sides. The
// scatter is timed on both sides, because the adapter carries a teleport into the world during
// its next step. The run fails unless both sides kept as many bodies awake and ended each
// scatter with the pile in about the same place: otherwise they did not do the same work.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kBodies = 200;
constexpr float kStep = 0.02f;
constexpr int kStepsPerScatter = 250;
// Contacts are solved in another order on each side (the adapter makes its fixtures in its own
// order), so single circles part ways and a few fall asleep earlier on one side or the other;
// the pile as a whole and the awake count over the run must agree.
constexpr double kAwakeTolerance = 0.01;  // of the awake body-steps of the whole run
constexpr float kCentreTolerance = 0.3f;  // metres between the two piles' centres at a scatter

// A repeatable spot and velocity for circle i (20 columns, 10 rows inside a 12 × 24 m box). The
// half steps keep every velocity off zero, so setting it wakes the body on both sides.
b2Vec2 Spot(int i) {
    return {-5.0f + 0.5f * static_cast<float>(i % 20), 1.0f + 0.6f * static_cast<float>(i / 20)};
}
b2Vec2 Push(int i) {
    return {static_cast<float>((i * 7) % 11) - 4.5f, static_cast<float>((i * 5) % 7) + 0.5f};
}

// The walls: a floor and two sides, as (centre, half extents).
struct Wall {
    b2Vec2 centre, half;
};
const Wall kWalls[] = {
    {{0, -0.5f}, {6.5f, 0.5f}}, {{-6.5f, 12}, {0.5f, 12}}, {{6.5f, 12}, {0.5f, 12}}};

// What one side did: the bodies it kept awake, step by step, and where its pile stood when the
// last scatter came.
struct Work {
    long awakeBodySteps = 0;
    b2Vec2 centre{0, 0};  // the pile's mean position
};

// The pile through our components, stepped as the engine's fixed step does.
class AdapterPile {
public:
    AdapterPile() : world_(engine::Physics2D::Of(engine_.activeScene())) {
        engine::Scene& scene = engine_.activeScene();
        for (const Wall& w : kWalls) {
            auto& o = scene.Create("wall");
            o.transform().setPosition({w.centre.x, w.centre.y, 0});
            o.AddComponent<engine::BoxCollider2D>().setSize({2 * w.half.x, 2 * w.half.y});
        }
        for (int i = 0; i < kBodies; ++i) {
            auto& o = scene.Create("ball");
            o.AddComponent<engine::CircleCollider2D>().setRadius(0.2f);
            bodies_.emplace_back(o.AddComponent<engine::Rigidbody2D>());
        }
    }
    void Scatter() {
        for (int i = 0; i < kBodies; ++i) {
            engine::Rigidbody2D& rb = *bodies_[static_cast<size_t>(i)];
            rb.transform().setPosition({Spot(i).x, Spot(i).y, 0});
            rb.transform().setRotation(engine::Quaternion(1, 0, 0, 0));
            rb.setVelocity({Push(i).x, Push(i).y});
            rb.setAngularVelocity(0);
        }
    }
    void Step() {
        world_.Simulate(kStep);
        world_.Dispatch();
    }
    int Awake() const {
        int n = 0;
        for (const auto& rb : bodies_) n += rb->IsAwake() ? 1 : 0;
        return n;
    }
    b2Vec2 Centre() const {
        b2Vec2 sum(0, 0);
        for (const auto& rb : bodies_) sum += b2Vec2(rb->position().x, rb->position().y);
        return {sum.x / kBodies, sum.y / kBodies};
    }

private:
    engine::Engine engine_;
    engine::Physics2D& world_;
    std::vector<engine::Ref<engine::Rigidbody2D>> bodies_;
};

// The same pile on Box2D alone, with the adapter's material (density 1, friction 0.4).
class RawPile {
public:
    RawPile() : world_(b2Vec2(0, -9.81f)) {
        for (const Wall& w : kWalls) {
            b2BodyDef def;
            def.position = w.centre;
            b2PolygonShape box;
            box.SetAsBox(w.half.x, w.half.y);
            world_.CreateBody(&def)->CreateFixture(&box, 0);
        }
        for (int i = 0; i < kBodies; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            b2CircleShape circle;
            circle.m_radius = 0.2f;
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.density = 1;
            fixture.friction = 0.4f;
            bodies_.push_back(world_.CreateBody(&def));  // owned by world_
            bodies_.back()->CreateFixture(&fixture);
        }
    }
    void Scatter() {
        for (int i = 0; i < kBodies; ++i) {
            b2Body& b = *bodies_[static_cast<size_t>(i)];
            b.SetTransform(Spot(i), 0);
            b.SetLinearVelocity(Push(i));
            b.SetAngularVelocity(0);
        }
    }
    void Step() { world_.Step(kStep, 8, 3); }
    int Awake() const {
        int n = 0;
        for (const b2Body* b : bodies_) n += b->IsAwake() ? 1 : 0;
        return n;
    }
    b2Vec2 Centre() const {
        b2Vec2 sum(0, 0);
        for (const b2Body* b : bodies_) sum += b->GetPosition();
        return {sum.x / kBodies, sum.y / kBodies};
    }

private:
    b2World world_;
    std::vector<b2Body*> bodies_;
};

// Empty when the piles stand in about the same place, else where they stood.
std::string ComparePiles(const Work& ours, const Work& raw) {
    const float gap = (ours.centre - raw.centre).Length();
    if (gap <= kCentreTolerance) return {};
    return "the piles parted: their centres were " + std::to_string(gap) + " m apart at a scatter";
}

// Empty when both sides kept about as many bodies awake, else the two counts.
std::string CompareAwake(const Work& ours, const Work& raw) {
    const double gap = std::abs(static_cast<double>(ours.awakeBodySteps - raw.awakeBodySteps));
    if (gap <=
        kAwakeTolerance * static_cast<double>(std::max(ours.awakeBodySteps, raw.awakeBodySteps)))
        return {};
    return "the sides did different work: " + std::to_string(ours.awakeBodySteps) +
           " awake body-steps through the adapter, " + std::to_string(raw.awakeBodySteps) +
           " on Box2D alone";
}

template <class F>
double Seconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Time: the adapter's step. Counters: Box2D's own step, and the adapter's time over it.
void StepAdapterAgainstRaw(benchmark::State& state) {
    AdapterPile ours;
    RawPile raw;
    Work oursWork, rawWork;
    double oursTime = 0, rawTime = 0;
    long step = 0;
    for (auto _ : state) {
        const bool scatter = step % kStepsPerScatter == 0;
        if (scatter && step > 0) {
            oursWork.centre = ours.Centre();
            rawWork.centre = raw.Centre();
            if (std::string gap = ComparePiles(oursWork, rawWork); !gap.empty()) {
                state.SkipWithError(gap.c_str());
                break;
            }
        }
        const auto stepOurs = [&] {
            if (scatter) ours.Scatter();
            ours.Step();
        };
        const auto stepRaw = [&] {
            if (scatter) raw.Scatter();
            raw.Step();
        };
        double a = 0, r = 0;
        if (step % 2 == 0) {
            a = Seconds(stepOurs);
            r = Seconds(stepRaw);
        } else {
            r = Seconds(stepRaw);
            a = Seconds(stepOurs);
        }
        state.SetIterationTime(a);
        oursTime += a;
        rawTime += r;
        oursWork.awakeBodySteps += ours.Awake();
        rawWork.awakeBodySteps += raw.Awake();
        ++step;
    }
    if (state.error_occurred()) return;
    if (std::string gap = CompareAwake(oursWork, rawWork); !gap.empty()) {
        state.SkipWithError(gap.c_str());
        return;
    }
    state.counters["raw"] = benchmark::Counter(rawTime, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = rawTime > 0 ? oursTime / rawTime : 0;
}
BENCHMARK(StepAdapterAgainstRaw)->Name("physics2d/step_200_bodies_vs_raw")->UseManualTime();

}  // namespace
