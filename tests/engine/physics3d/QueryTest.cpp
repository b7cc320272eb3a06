/*
 * Checks ray casts, collider bounds and character controller moves against positions worked out by
 * hand from simple shapes. Each test builds a World of its own, so no objects carry over between
 * tests. The ray and bounds tests query straight after placing objects, without running a frame,
 * so the query itself has to take the new colliders in. The controller tests instead alternate a
 * move with a frame and then look at where the player ended up.
 */
#include "World.h"

#include "engine/core/Layers.h"
#include "engine/physics3d/CharacterController.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing3d;

namespace {

TEST(Raycast, FindsTheNearestShapeOnTheMaskedLayers) {
    World w;
    GameObject& near = w.engine.CreateObject("Near");
    near.transform().setPosition({0, 0, 5});
    near.AddComponent<BoxCollider>();
    near.setLayer(8);
    GameObject& far = w.engine.CreateObject("Far");
    far.transform().setPosition({0, 0, 5000});
    far.AddComponent<BoxCollider>().setSize({10, 10, 10});
    GameObject& zone = w.engine.CreateObject("Zone");
    zone.transform().setPosition({0, 0, 2});
    // Nearer than both boxes and right on the ray, so the hits below also show that this cast
    // passes through triggers.
    zone.AddComponent<SphereCollider>().setIsTrigger(true);

    RaycastHit hit;
    // The direction has length 2, yet the distance comes back in world units: the unit box at z =
    // 5 has its front face at 5 - 0.5 = 4.5.
    ASSERT_TRUE(w.physics.Raycast({0, 0, 0}, {0, 0, 2}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);

    // Everything but layer 8, unlimited range: the far wall.
    ASSERT_TRUE(w.physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, INFINITY, ~Layers::Mask(8)));
    EXPECT_EQ(hit.collider->gameObject().name(), "Far");
    EXPECT_NEAR(hit.distance, 4995, 0.05f);

    // With layer 8 masked out only the far face at 5000 - 5 = 4995 is left, beyond a range of 500.
    EXPECT_FALSE(w.physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, 500, ~Layers::Mask(8)));
    EXPECT_FALSE(w.physics.Raycast({0, 0, 0}, {0, 0, 0}, hit));
    EXPECT_FALSE(w.physics.Raycast({0, 0, 0}, {0, 0, -1}, hit));
}

TEST(Raycast, ReportsTheBodyPartThatWasHit) {
    World w;
    GameObject& body = w.engine.CreateObject("Body");
    body.AddComponent<Rigidbody>().setUseGravity(false);
    body.AddComponent<BoxCollider>();
    GameObject& arm = body.CreateChild("Arm");
    arm.transform().setLocalPosition({3, 0, 0});
    arm.AddComponent<SphereCollider>();
    RaycastHit hit;
    ASSERT_TRUE(w.physics.Raycast({3, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Arm");
    // The arm has no Rigidbody of its own; the hit names the one on its parent.
    EXPECT_EQ(hit.rigidbody.get(), body.GetComponent<Rigidbody>());
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
}

TEST(Bounds, ABoxReportsItsWorldBox) {
    World w;
    GameObject& o = w.engine.CreateObject("o");
    o.transform().setPosition({1, 2, 3});
    o.transform().setLocalScale({2, 3, 1});
    auto& box = o.AddComponent<BoxCollider>();
    box.setCenter({0, 0.5f, 0});
    box.setSize({1, 2, 1});
    const Bounds b = box.bounds();
    EXPECT_NEAR(b.size().y, 6, 1e-4f);
    // Scale applies to centre and size alike: 2 + 0.5 * 3 + (2 * 3) / 2 = 6.5.
    EXPECT_NEAR(b.max().y, 2 + 1.5f + 3, 1e-4f);
    EXPECT_NEAR(b.size().x, 2, 1e-4f);
}

// Members initialise in declaration order: the player needs the engine in w, and cc needs the
// player.
struct Controller {
    World w;
    GameObject& player = w.engine.CreateObject("Player");
    CharacterController& cc = player.AddComponent<CharacterController>();
    Controller() {
        w.Ground();
        // Half the height of 2 is 1, so the feet start 0.01 above the ground's top at y = 0.
        player.transform().setPosition({0, 1.01f, 0});
        cc.setRadius(0.5f);
        cc.setHeight(2);
    }
};

TEST(CharacterController, SlidesAlongAWallAndStandsOnTheGround) {
    Controller c;
    GameObject& wall = c.w.engine.CreateObject("Wall");
    wall.transform().setPosition({0, 1, 3});
    wall.AddComponent<BoxCollider>().setSize({20, 2, 1});
    // Diagonally into the wall: z stops at the wall, x goes on.
    for (int i = 0; i < 60; ++i) {
        c.cc.Move(Vector3(0.1f, 0, 0.1f));
        c.w.engine.Frame(kFrame);
    }
    const Vector3 p = c.player.transform().position();
    // The wall's near face is at 3 - 0.5 = 2.5, and the radius keeps the centre another 0.5 away.
    EXPECT_NEAR(p.z, 3 - 0.5f - 0.5f, 0.03f);
    EXPECT_NEAR(p.x, 6, 0.1f);
    EXPECT_NEAR(p.y, 1.01f, 1e-4f);
    c.cc.Move({0, -0.5f, 0});
    EXPECT_TRUE(c.cc.isGrounded());
    EXPECT_NEAR(c.player.transform().position().y, 1.0f, 0.02f);
}

TEST(CharacterController, TouchesTriggersOnItsWay) {
    Controller c;
    GameObject& leader = c.w.engine.CreateObject("Leader");
    leader.transform().setPosition({0, 1, 4});
    leader.AddComponent<SphereCollider>().setIsTrigger(true);
    auto& leaderLog = leader.AddComponent<ContactLog>();
    auto& playerLog = c.player.AddComponent<ContactLog>();
    for (int i = 0; i < 60; ++i) {
        c.cc.Move({0, 0, 0.1f});
        c.w.engine.Frame(kFrame);
    }
    EXPECT_GT(c.player.transform().position().z, 5.5f);  // a trigger does not block
    EXPECT_EQ(leaderLog.triggers, std::vector<std::string>{"Player"});
    EXPECT_EQ(playerLog.triggers, std::vector<std::string>{"Leader"});
}

TEST(CharacterController, IgnoresANonFiniteMove) {
    Controller c;
    c.cc.Move({0, 0, NAN});  // logged, ignored
    // A NaN position would fail here too, because NaN is never within a tolerance.
    EXPECT_NEAR(c.player.transform().position().z, 0, 1e-6f);
}

}  // namespace
