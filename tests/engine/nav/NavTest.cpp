/*
 * Bakes navigation meshes from small scenes and checks where they are walkable and how agents move
 * on them. Most tests start from Arena, which builds its mesh in the constructor; agents are added
 * afterwards and then driven by setting a destination and running engine frames. A mesh reflects
 * the scene as it was when Build ran, so a test that moves an obstacle builds again before it
 * queries. Positions are compared with tolerances because the baked mesh only approximates the
 * geometry.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

// A 40 × 40 m floor (top at y = 0) with a 4 × 3 × 4 m box in its middle.
struct Arena {
    Engine engine;
    // Each object is centred on its position: the floor, 1 m high at y = -0.5, has its top at 0,
    // and the box, 3 m high at y = 1.5, stands on it. Build comes last because it has to find both
    // components.
    Arena() {
        GameObject& floor = engine.CreateObject("Arena");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.AddComponent<NavMeshSurface>().size = {40, 1, 40};
        GameObject& box = engine.CreateObject("Box");
        box.transform().setPosition({0, 1.5f, 0});
        box.AddComponent<NavMeshObstacle>().size = {4, 3, 4};
        built = NavMesh::Build(engine.activeScene());
    }
    NavMesh& nav() { return engine.activeScene().System<NavMesh>(); }
    // Sets the position before adding the component, since tests read isOnNavMesh() straight
    // afterwards without running a frame.
    NavMeshAgent& Agent(const Vector3& at) {
        GameObject& o = engine.CreateObject("Bot");
        o.transform().setPosition(at);
        return o.AddComponent<NavMeshAgent>();
    }
    // Keeps Build's result for the test to assert, because gtest's ASSERT macros cannot be used in
    // a constructor.
    bool built = false;
};

TEST(NavMesh, BuildsTheFloorAroundTheObstacle) {
    Arena a;
    ASSERT_TRUE(a.built);
    NavMeshHit hit;
    ASSERT_TRUE(a.nav().SamplePosition({10, 1, 10}, 2, hit));
    EXPECT_NEAR(hit.position.x, 10, 0.2f);
    EXPECT_NEAR(hit.position.y, 0, 0.2f);
    EXPECT_NEAR(hit.distance, 1, 0.2f);
    // Inside the box nothing is walkable; the nearest mesh lies beyond its side and the radius.
    ASSERT_TRUE(a.nav().SamplePosition({0, 0, 0}, 5, hit));
    // The larger of |x| and |z| measures distance from the centre in squares, matching the box.
    // Its sides are at 2, so 2.4 demands a margin of at least 0.4 m between box and mesh.
    EXPECT_GE(std::max(std::abs(hit.position.x), std::abs(hit.position.z)), 2.4f);
    EXPECT_FALSE(a.nav().SamplePosition({0, 0, 0}, 1, hit));
    EXPECT_FALSE(a.nav().SamplePosition({60, 0, 0}, 3, hit));  // off the floor
}

TEST(NavMesh, AnEmptySceneBuildsNothing) {
    Engine engine;
    EXPECT_FALSE(NavMesh::Build(engine.activeScene()));
    NavMeshHit hit;
    // Even a generous radius finds nothing, and the query on a scene without a mesh returns false
    // instead of failing.
    EXPECT_FALSE(engine.activeScene().System<NavMesh>().SamplePosition({0, 0, 0}, 10, hit));
}

TEST(NavMeshAgent, WalksAroundTheObstacleToItsDestination) {
    Arena a;
    NavMeshAgent& agent = a.Agent({0, 0, -8});
    ASSERT_TRUE(agent.isOnNavMesh());
    agent.setSpeed(4);
    // The straight line from z = -8 to z = 8 runs through the box, so arriving requires a detour.
    ASSERT_TRUE(agent.SetDestination({0, 0, 8}));
    float closest = 100;
    // Ten seconds at 4 m/s allow up to 40 m, ample for a detour around a 16 m straight line.
    for (int i = 0; i < 60 * 10; ++i) {
        a.engine.Frame(kFrame);
        const Vector3 p = agent.transform().position();
        closest = std::min(closest, std::max(std::abs(p.x), std::abs(p.z)));
    }
    const Vector3 p = agent.transform().position();
    EXPECT_NEAR(p.x, 0, 0.5f);
    EXPECT_NEAR(p.z, 8, 0.5f);
    EXPECT_GT(closest, 2.2f);  // never inside the box
}

TEST(NavMeshAgent, VelocityRampsByAccelerationAndSurvivesNewDestinations) {
    Arena a;
    NavMeshAgent& agent = a.Agent({-15, 0, -15});
    agent.setSpeed(6);
    agent.setAcceleration(4);
    agent.SetDestination({15, 0, -15});
    a.engine.Frame(kFrame);
    a.engine.Frame(kFrame);  // two frames: one or two fixed steps
    const float early = glm::length(agent.velocity());
    EXPECT_GT(early, 0.0f);
    // Two fixed steps of 0.02 s at 4 m/s² give at most 0.16 m/s, so a jump to full speed would
    // fail here.
    EXPECT_LE(early, 4 * 0.04f + 1e-3f);
    float last = early;
    // A new destination every frame: the speed keeps growing instead of starting over.
    for (int i = 0; i < 30; ++i) {
        agent.SetDestination({15, 0, -15 + 0.1f * static_cast<float>(i)});
        a.engine.Frame(kFrame);
        const float now = glm::length(agent.velocity());
        EXPECT_GE(now, last - 1e-3f);
        last = now;
    }
    // Thirty frames are 0.5 s, adding about 2 m/s. That is well under the speed limit of 6, so
    // acceleration alone decides the result; the tolerance covers the speed gained before the loop
    // and the rounding to fixed steps.
    EXPECT_NEAR(last, 4 * 0.5f, 0.3f);
    // Speed and acceleration 0 stop it.
    agent.setSpeed(0);
    a.engine.Frame(kFrame);
    agent.setAcceleration(0);
    for (int i = 0; i < 10; ++i) a.engine.Frame(kFrame);
    const Vector3 held = agent.transform().position();
    a.engine.Frame(kFrame);
    EXPECT_LT(glm::length(agent.transform().position() - held), 0.05f);
}

// While enabled, the agent moves the object and keeps its body kinematic; disabling it gives the
// object back to physics. Both switches show in isKinematic() at once, without a frame in between.
TEST(NavMeshAgent, HandsOverToTheBodyWhenSwitchedOff) {
    Arena a;
    NavMeshAgent& agent = a.Agent({10, 0, 10});
    GameObject& bot = agent.gameObject();
    bot.AddComponent<BoxCollider>();
    auto& body = bot.AddComponent<Rigidbody>();
    agent.setEnabled(false);
    agent.setEnabled(true);  // the body was added after the agent: hand over once more
    EXPECT_TRUE(body.isKinematic());
    agent.SetDestination({10, 0, 14});
    for (int i = 0; i < 30; ++i) a.engine.Frame(kFrame);
    EXPECT_GT(bot.transform().position().z, 10.5f);
    const float y = bot.transform().position().y;
    // Stunned: the agent lets go, the body is dynamic and falls (no collider under it).
    agent.setEnabled(false);
    EXPECT_FALSE(body.isKinematic());
    EXPECT_FALSE(agent.isOnNavMesh());
    // Half a second of free fall covers about 1.2 m, comfortably more than the 0.5 m required
    // below.
    for (int i = 0; i < 30; ++i) a.engine.Frame(kFrame);
    EXPECT_LT(bot.transform().position().y, y - 0.5f);
    // Back on: it stands on the mesh again.
    bot.transform().setPosition({10, 0.5f, 12});
    // Enabling places the agent from the transform's current position, so the move comes first;
    // the 0.5 m height is then snapped down to the mesh.
    agent.setEnabled(true);
    EXPECT_TRUE(body.isKinematic());
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(bot.transform().position().y, 0, 0.2f);
}

TEST(NavMeshAgent, WarpsAndKnowsWhenItIsOffTheMesh) {
    Arena a;
    NavMeshAgent& agent = a.Agent({5, 0, 5});
    EXPECT_TRUE(agent.Warp({-12, 0, 3}));
    EXPECT_NEAR(agent.transform().position().x, -12, 0.2f);
    // The floor ends at 20, so this agent has no mesh near it. Adding it still succeeds; it
    // reports being off the mesh and refuses a destination.
    NavMeshAgent& lost = a.Agent({100, 0, 100});
    EXPECT_FALSE(lost.isOnNavMesh());
    EXPECT_FALSE(lost.SetDestination({0, 0, 0}));
}

}  // namespace

namespace {

TEST(NavMesh, TheCrowdHoldsAsManyAgentsAsTheSettingSays) {
    Engine engine;
    GameObject& floor = engine.CreateObject("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.AddComponent<NavMeshSurface>().size = {20, 1, 20};
    NavMeshBuildSettings settings;
    settings.maxAgents = 3;
    // The limit is part of the build, so it has to be set before any agent joins.
    ASSERT_TRUE(NavMesh::Build(engine.activeScene(), settings));
    std::vector<NavMeshAgent*> agents;
    for (int k = 0; k < 4; ++k) {
        GameObject& o = engine.CreateObject("Bot");
        // The agents stand at x = -6, -3, 0 and 3, all on a floor that reaches from -10 to 10, so
        // the fourth is turned away for lack of room and not for its place.
        o.transform().setPosition({-6.0f + 3 * static_cast<float>(k), 0, 0});
        agents.push_back(&o.AddComponent<NavMeshAgent>());
    }
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(agents[static_cast<size_t>(k)]->isOnNavMesh()) << k;
    EXPECT_FALSE(agents[3]->isOnNavMesh());  // the crowd is full
}

TEST(NavMesh, AnUnchangedSceneGetsTheSameMeshAndAChangedOneANewOne) {
    Arena first;
    NavMeshHit hit;
    EXPECT_FALSE(first.nav().SamplePosition({0, 0, 0}, 1, hit));
    Arena again;  // the same inputs: the kept mesh, as walkable as before
    EXPECT_FALSE(again.nav().SamplePosition({0, 0, 0}, 1, hit));
    ASSERT_TRUE(again.nav().SamplePosition({10, 0, 10}, 1, hit));
    // The box moved away: where it stood is walkable now.
    again.engine.Find("Box")->transform().setPosition({12, 1.5f, 12});
    ASSERT_TRUE(NavMesh::Build(again.engine.activeScene()));
    EXPECT_TRUE(again.nav().SamplePosition({0, 0, 0}, 1, hit));
    // The box now covers 10 to 14 on both axes, so its centre is 2 m from the nearest side and a
    // radius of 1 finds no mesh.
    EXPECT_FALSE(again.nav().SamplePosition({12, 0, 12}, 1, hit));
}

// A chaser re-aimed every step at a target walking along the floor, by each way of steering.
TEST(NavMesh, ChasersReAimedEveryStepCatchUpWhateverTheirSteering) {
    struct Case {
        const char* what;
        // With 0 each new destination triggers a path search; with 2 a small shift moves the end
        // of the existing path. The target moves 2/60 = 0.033 m a step, far below 2.
        float retarget;
        ObstacleAvoidance avoidance;
    };
    for (const Case c : {Case{"new search each time", 0, ObstacleAvoidance::High},
                         Case{"the path's end moved", 2, ObstacleAvoidance::High},
                         Case{"low avoidance", 2, ObstacleAvoidance::Low},
                         Case{"no avoidance", 2, ObstacleAvoidance::None}}) {
        SCOPED_TRACE(c.what);
        Arena a;
        NavMeshAgent& chaser = a.Agent({-15, 0, -15});
        chaser.retargetDistance = c.retarget;
        chaser.setObstacleAvoidance(c.avoidance);
        chaser.setSpeed(6);
        Vector3 target{-10, 0, 10};
        // In 360 steps, 6 s, the target walks 12 m from x = -10 to x = 2. The chaser starts about
        // 30 m from that end point and can cover up to 36 m at 6 m/s, so losing its speed at each
        // new destination would leave it behind.
        for (int step = 0; step < 360; ++step) {
            target.x = std::min(15.0f, target.x + 2 * kFrame);  // 2 m/s east, round the box
            chaser.SetDestination(target);
            a.engine.Frame(kFrame);
        }
        EXPECT_LT(glm::distance(chaser.transform().position(), target), 1.5f);
        EXPECT_EQ(chaser.obstacleAvoidance(), c.avoidance);
    }
}

}  // namespace
