/*
 * Drives single rigid bodies through short simulations and compares velocities and poses with
 * hand-worked values. The force cases call the physics step directly to count exact steps, while
 * the others run whole frames, so that poses also travel between transforms and bodies. Each test
 * builds its own world, which keeps gravity changes and constraints from reaching the next one.
 */
#include "World.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing3d;

namespace {

// The body starts at rest, so the expected change is also the velocity read after the step.
struct ForceCase {
    ForceMode mode;
    float mass;
    Vector3 applied;
    Vector3 expectedDeltaV;
};

// Pushes a weightless body once and reads the velocity after one fixed step.
class Forces : public ::testing::TestWithParam<ForceCase> {};

TEST_P(Forces, ChangeTheVelocityByTheModesRule) {
    World w;
    GameObject& b = w.Box("b", {0, 5, 0}, GetParam().mass);
    auto& body = *b.GetComponent<Rigidbody>();
    body.setUseGravity(false);
    body.AddForce(GetParam().applied, GetParam().mode);
    // Stepping physics directly gives exactly one fixed step, which a frame of another length
    // would not promise.
    w.physics.Simulate(w.engine.time().fixedDeltaTime);
    const Vector3 v = body.velocity();
    EXPECT_NEAR(v.x, GetParam().expectedDeltaV.x, 1e-3f);
    EXPECT_NEAR(v.y, GetParam().expectedDeltaV.y, 1e-3f);
    EXPECT_NEAR(v.z, GetParam().expectedDeltaV.z, 1e-3f);
    // Force and acceleration act on one step only.
    w.physics.Simulate(w.engine.time().fixedDeltaTime);
    EXPECT_NEAR(body.velocity().y, GetParam().expectedDeltaV.y, 1e-3f);
}

// With a fixed step of 0.02 s, the force gives 700 × 0.02 / 2 = 7 and the acceleration 10 × 0.02 =
// 0.2, whatever the mass. The impulse gives 8 / 4 = 2, and the velocity change arrives as it is.
INSTANTIATE_TEST_SUITE_P(
    Modes, Forces,
    ::testing::Values(ForceCase{ForceMode::Force, 2, {0, 700, 0}, {0, 700 * 0.02f / 2, 0}},
                      ForceCase{ForceMode::Acceleration, 2, {0, 10, 0}, {0, 10 * 0.02f, 0}},
                      ForceCase{ForceMode::Impulse, 4, {8, 0, 0}, {2, 0, 0}},
                      ForceCase{ForceMode::VelocityChange, 4, {0, 0, 3}, {0, 0, 3}}));

TEST(Body, FallsUnderGravityAndWritesItsPoseBack) {
    World w;
    GameObject& b = w.Box("b", {0, 10, 0});
    w.Run(1.0f);
    const float v = b.GetComponent<Rigidbody>()->velocity().y;
    // One fixed step adds about 0.2 to the speed, so the tolerance allows for one step more or
    // less.
    EXPECT_NEAR(v, -9.81f, 0.25f);
    EXPECT_LT(b.transform().position().y, 10 - 4.5f);
    w.physics.setGravity({0, 0, 0});
    const float y = b.transform().position().y;
    w.Run(0.5f);
    EXPECT_NEAR(b.GetComponent<Rigidbody>()->velocity().y, v, 0.25f);  // no more pull
    EXPECT_LT(b.transform().position().y, y);
}

TEST(Body, FrozenAxesHoldUntilTheConstraintsAreRemoved) {
    World w;
    GameObject& b = w.Box("b", {0, 10, 0});
    auto& body = *b.GetComponent<Rigidbody>();
    body.setConstraints(RigidbodyConstraints::FreezeAll);
    body.AddForce({0, 0, 5}, ForceMode::VelocityChange);
    w.Run(0.5f);
    EXPECT_FLOAT_EQ(b.transform().position().y, 10);
    EXPECT_FLOAT_EQ(b.transform().position().z, 0);
    body.setConstraints(RigidbodyConstraints::None);
    body.AddForce({0, 0, 5}, ForceMode::VelocityChange);
    w.Run(0.5f);
    // Half a second of free fall is about 1.2 m, and 5 m/s along z makes about 2.5 m; both bounds
    // leave some slack.
    EXPECT_LT(b.transform().position().y, 9);
    EXPECT_GT(b.transform().position().z, 2);
}

TEST(Body, AFrozenChildRidesAParentThatPhysicsMoves) {
    World w;
    w.physics.setGravity({0, 0, 0});
    // The parent's body is created before the child's, so it writes its pose back first.
    GameObject& holder = w.Box("holder", {0, 0, 0});
    GameObject& ball = holder.CreateChild("ball");
    ball.transform().setLocalPosition({0, 0, 2});
    ball.AddComponent<SphereCollider>();
    ball.AddComponent<Rigidbody>().setConstraints(RigidbodyConstraints::FreezeAll);
    holder.GetComponent<Rigidbody>()->setVelocity({0, 0, 4});
    w.Run(0.5f);
    EXPECT_GT(holder.transform().position().z, 1.5f);
    // If the child wrote back an old world pose after its parent had moved, it would lag behind
    // and its local z would leave 2.
    EXPECT_NEAR(ball.transform().localPosition().z, 2, 1e-4f);
    EXPECT_NEAR(ball.transform().position().z, holder.transform().position().z + 2, 1e-4f);
}

TEST(Body, TeleportKeepsTheVelocity) {
    World w;
    GameObject& b = w.Box("b", {0, 10, 0});
    auto& body = *b.GetComponent<Rigidbody>();
    body.setUseGravity(false);
    body.setVelocity({3, 0, 0});
    w.Run(0.2f);
    b.transform().setPosition({25, 0.55f, 0});
    w.Run(0.1f);
    // 3 m/s for 0.1 s makes 0.3 m; the tolerance is just over the 0.06 m of one fixed step.
    EXPECT_NEAR(b.transform().position().x, 25 + 0.3f, 0.07f);
    EXPECT_NEAR(b.transform().position().y, 0.55f, 1e-4f);
    EXPECT_NEAR(body.velocity().x, 3, 1e-4f);
}

TEST(Body, KinematicFollowsItsTransformAndPushesDynamicOnes) {
    World w;
    w.physics.setGravity({0, 0, 0});
    GameObject& pusher = w.Box("pusher", {0, 0, 0});
    pusher.GetComponent<Rigidbody>()->setIsKinematic(true);
    GameObject& ball = w.Box("ball", {1.5f, 0, 0});
    for (int i = 0; i < 30; ++i) {
        pusher.transform().setPosition({0.05f * static_cast<float>(i), 0, 0});
        w.engine.Frame(kFrame);
    }
    EXPECT_NEAR(pusher.transform().position().x, 1.45f, 1e-5f);
    // Unit boxes touch once the pusher passes 0.5. It stops at 29 × 0.05 = 1.45, which leaves the
    // other near 2.45 or further.
    EXPECT_GT(ball.transform().position().x, 2.2f);
}

TEST(Body, BadMassIsRefusedAndTheOldOneKept) {
    World w;
    auto& body = *w.Box("b", {0, 0, 0}, 3).GetComponent<Rigidbody>();
    body.setMass(-1);
    body.setMass(0);
    EXPECT_FLOAT_EQ(body.mass(), 3);
}

}  // namespace
