// Bodies and colliders on objects made persistent go on simulating and reporting contacts in the
// persistent scene's world after the scene they came from unloads.
#include "World.h"
#include "engine/physics3d/CharacterController.h"
#include "tests/engine/core/SceneMoveCases.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing3d;
using namespace scene_moves;

namespace {

struct Persistent : World {
    Persistent() {
        engine.RegisterScene("Next", [](Scene&) {});
    }
};

// Whether fixed steps run between DontDestroyOnLoad and the load (the world hands the objects
// over at its next step) or the load follows at once (they are handed over as the world goes).
class PersistentBodies : public ::testing::TestWithParam<bool> {};

TEST_P(PersistentBodies, KeepFallingAndLandAfterALoad) {
    Persistent w;
    GameObject& ground = w.Ground();
    auto& groundLog = ground.AddComponent<ContactLog>();
    GameObject& ball = w.Box("Ball", {0, 4, 0});
    auto& ballLog = ball.AddComponent<ContactLog>();
    w.engine.CreateObject("Scenery").AddComponent<BoxCollider>();  // stays behind
    w.Run(0.3f);
    w.engine.DontDestroyOnLoad(ground);
    w.engine.DontDestroyOnLoad(ball);
    if (GetParam()) w.Run(0.1f);
    const float fallingAt = ball.transform().position().y;
    const float speed = ball.GetComponent<Rigidbody>()->velocity().y;
    ASSERT_LT(speed, -2.0f);
    ASSERT_TRUE(w.engine.LoadSceneNow("Next"));
    EXPECT_EQ(ball.GetComponent<Rigidbody>()->velocity().y, speed);
    w.Run(0.1f);
    EXPECT_LT(ball.transform().position().y, fallingAt - 0.2f);
    w.Run(2.0f);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
    EXPECT_EQ(ballLog.collisions, std::vector<std::string>{"Ground"});
    EXPECT_EQ(groundLog.collisions, std::vector<std::string>{"Ball"});
}

INSTANTIATE_TEST_SUITE_P(StepsBeforeTheLoad, PersistentBodies, ::testing::Bool());

TEST(PersistentBodies, APairRestingWhenMovedIsNotANewContact) {
    Persistent w;
    GameObject& ground = w.Ground();
    GameObject& ball = w.Box("Ball", {0, 1, 0});
    auto& ballLog = ball.AddComponent<ContactLog>();
    w.Run(1.0f);
    ASSERT_EQ(ballLog.collisions.size(), 1u);
    w.engine.DontDestroyOnLoad(ground);
    w.engine.DontDestroyOnLoad(ball);
    ASSERT_TRUE(w.engine.LoadSceneNow("Next"));
    ball.GetComponent<Rigidbody>()->setVelocity({1, 0, 0});  // slides on along the ground
    w.Run(1.0f);
    EXPECT_EQ(ballLog.collisions.size(), 1u);
    EXPECT_GT(ball.transform().position().x, 0.05f);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
}

TEST(PersistentBodies, AControllerMovedWithItsGroundStandsOnItAtOnce) {
    Persistent w;
    GameObject& ground = w.Ground();
    GameObject& player = w.engine.CreateObject("Player");
    player.transform().setPosition({0, 1.5f, 0});
    auto& cc = player.AddComponent<CharacterController>();
    cc.setHeight(2);
    w.Run(0.1f);
    w.engine.DontDestroyOnLoad(ground);
    w.engine.DontDestroyOnLoad(player);
    cc.Move({0, -2, 0});  // the first sync hands both over; the sweep runs in the new world
    EXPECT_TRUE(cc.isGrounded());
    EXPECT_NEAR(player.transform().position().y, 1.0f, 0.05f);
}

class CarriedBodies : public ::testing::TestWithParam<Carried> {};

TEST_P(CarriedBodies, AFallingChildGoesOnFallingInThePersistentWorld) {
    Persistent w;
    GameObject& ground = w.Ground();
    auto& groundLog = ground.AddComponent<ContactLog>();
    GameObject& holder = w.engine.CreateObject("Holder");
    const bool withParent = GetParam() == Carried::WithItsParent;
    if (!withParent) w.engine.DontDestroyOnLoad(holder);
    GameObject& ball = w.Box("Ball", {0, 4, 0});
    if (withParent) ball.transform().SetParent(&holder.transform());
    auto& ballLog = ball.AddComponent<ContactLog>();
    w.engine.DontDestroyOnLoad(ground);
    w.Run(0.3f);
    if (withParent)
        w.engine.DontDestroyOnLoad(holder);
    else
        ball.transform().SetParent(&holder.transform());
    const float speed = ball.GetComponent<Rigidbody>()->velocity().y;
    ASSERT_LT(speed, -2.0f);
    ASSERT_TRUE(w.engine.LoadSceneNow("Next"));
    EXPECT_EQ(ball.GetComponent<Rigidbody>()->velocity().y, speed);
    w.Run(2.0f);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);  // on the ground, which went first
    EXPECT_EQ(ballLog.collisions, std::vector<std::string>{"Ground"});
    EXPECT_EQ(groundLog.collisions, std::vector<std::string>{"Ball"});
}

INSTANTIATE_TEST_SUITE_P(Ways, CarriedBodies, AllWays());

// Makes whatever enters it persistent, from inside the world's contact dispatch; then, when
// asked, casts a ray, which brings the world's poses up to date in the middle of the dispatch.
struct PersistOnEnter : Component {
    bool castAfter = false;
    void OnTriggerEnter(Collider& other) override {
        gameObject().engine().DontDestroyOnLoad(other.gameObject());
        if (castAfter) {
            RaycastHit hit;
            Physics3D::Active().Raycast({0, 10, 5}, {0, -1, 0}, hit);
        }
    }
};

class MovedByAContactHandler : public ::testing::TestWithParam<bool> {};

TEST_P(MovedByAContactHandler, IsSteppedOnceInThatFixedStep) {
    World w;
    GameObject& mover = w.Box("Mover", {0, 4, 0});
    GameObject& twin = w.Box("Twin", {3, 4, 0});  // falls alongside, stays where it is
    GameObject& zone = w.engine.CreateObject("Zone");
    zone.transform().setPosition({0, 3, 0});
    auto& trigger = zone.AddComponent<BoxCollider>();
    trigger.setSize({1.5f, 0.5f, 1.5f});
    trigger.setIsTrigger(true);
    zone.AddComponent<PersistOnEnter>().castAfter = GetParam();
    w.Run(0.7f);
    ASSERT_EQ(&mover.scene(), &w.engine.persistentScene());
    EXPECT_NEAR(mover.transform().position().y, twin.transform().position().y, 1e-4f);
    EXPECT_NEAR(mover.GetComponent<Rigidbody>()->velocity().y,
                twin.GetComponent<Rigidbody>()->velocity().y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(PersistentBodies, MovedByAContactHandler, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ThenCastingARay" : "Alone"; });

}  // namespace
