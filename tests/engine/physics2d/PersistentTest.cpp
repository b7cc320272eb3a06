// Bodies and colliders on objects made persistent go on simulating and reporting contacts in the
// persistent scene's world after the scene they came from unloads.
#include "World.h"
#include "tests/engine/core/SceneMoveCases.h"

namespace p2d {

using namespace scene_moves;

// The parameter: whether fixed steps run between DontDestroyOnLoad and the load (the world hands
// the objects over at its next step) or the load follows at once (handed over as the world goes).
class Persistent : public World, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        engine.RegisterScene("Next", [](Scene&) {});
    }
    // A static floor whose top is at y = 0.
    GameObject& Floor() {
        GameObject& floor = Object("floor", {0, -0.5f});
        Box(floor, {20, 1});
        return floor;
    }
    void Persist(std::initializer_list<GameObject*> objects) {
        for (GameObject* o : objects) engine.DontDestroyOnLoad(*o);
    }
};

TEST_P(Persistent, ABodyKeepsFallingAndLandsAfterALoad) {
    GameObject& floor = Floor();
    auto& floorLog = floor.AddComponent<ContactLog>();
    GameObject& ball = Object("ball", {0, 4});
    Rigidbody2D& body = Body(ball);
    Circle(ball, 0.5f);
    auto& ballLog = ball.AddComponent<ContactLog>();
    Box(Object("scenery", {5, 5}), {1, 1});  // stays behind
    Frames(18);
    Persist({&floor, &ball});
    if (GetParam()) Frames(6);
    const float fallingAt = Pos(ball).y;
    const float speed = body.velocity().y;
    ASSERT_LT(speed, -2.0f);
    ASSERT_TRUE(engine.LoadSceneNow("Next"));
    EXPECT_EQ(body.velocity().y, speed);
    Frames(6);
    EXPECT_LT(Pos(ball).y, fallingAt - 0.2f);
    Frames(120);
    EXPECT_NEAR(Pos(ball).y, 0.5f, 0.05f);
    EXPECT_EQ(ballLog.events, std::vector<std::string>{"hit:floor"});
    EXPECT_EQ(floorLog.events, std::vector<std::string>{"hit:ball"});
}

INSTANTIATE_TEST_SUITE_P(StepsBeforeTheLoad, Persistent, ::testing::Bool());

TEST_F(Persistent, PairsTouchingWhenMovedAreNeitherNewNorLeft) {
    GameObject& floor = Floor();
    GameObject& zone = Object("zone", {0, 1});
    Box(zone, {4, 2}, true);
    GameObject& crate = Object("crate", {0, 0.6f});
    Rigidbody2D& body = Body(crate);
    Box(crate, {1, 1});
    auto& log = crate.AddComponent<ContactLog>();
    Frames(30);
    ASSERT_EQ(log.Count("hit:floor"), 1);
    ASSERT_EQ(log.Count("enter:zone"), 1);
    Persist({&floor, &zone, &crate});
    ASSERT_TRUE(engine.LoadSceneNow("Next"));
    log.events.clear();
    body.setVelocity({1, 0});  // slides on along the floor, still inside the zone
    Frames(30);
    EXPECT_GT(Pos(crate).x, 0.05f);
    EXPECT_NEAR(Pos(crate).y, 0.5f, 0.05f);
    EXPECT_EQ(log.Count("hit:floor"), 0);
    EXPECT_EQ(log.Count("enter:zone"), 0);
    EXPECT_EQ(log.Count("exit:zone"), 0);
    EXPECT_GT(log.Count("stay:zone"), 20);
}

class CarriedBodies : public World, public ::testing::WithParamInterface<Carried> {};

TEST_P(CarriedBodies, AFallingChildGoesOnFallingInThePersistentWorld) {
    engine.RegisterScene("Next", [](Scene&) {});
    GameObject& floor = Object("floor", {0, -0.5f});
    Box(floor, {20, 1});
    GameObject& holder = Object("holder", {0, 0});
    const bool withParent = GetParam() == Carried::WithItsParent;
    if (!withParent) engine.DontDestroyOnLoad(holder);
    GameObject& crate = Object("crate", {0, 4}, withParent ? &holder.transform() : nullptr);
    Rigidbody2D& body = Body(crate);
    Box(crate, {1, 1});
    auto& log = crate.AddComponent<ContactLog>();
    engine.DontDestroyOnLoad(floor);
    Frames(18);
    if (withParent)
        engine.DontDestroyOnLoad(holder);
    else
        crate.transform().SetParent(&holder.transform());
    const float speed = body.velocity().y;
    ASSERT_LT(speed, -2.0f);
    ASSERT_TRUE(engine.LoadSceneNow("Next"));
    EXPECT_EQ(body.velocity().y, speed);
    Frames(120);
    EXPECT_NEAR(Pos(crate).y, 0.5f, 0.05f);  // it landed on the floor, which went first
    EXPECT_EQ(log.events, std::vector<std::string>{"hit:floor"});
}

INSTANTIATE_TEST_SUITE_P(Ways, CarriedBodies, AllWays());

// Makes whatever enters it persistent, from inside the world's contact dispatch.
struct PersistOnEnter : Component {
    void OnTriggerEnter2D(Collider2D& other) override {
        gameObject().engine().DontDestroyOnLoad(other.gameObject());
    }
};

class MovedByAHandler : public World {};

TEST_F(MovedByAHandler, TheBodyIsSteppedOnceInTheFixedStepItMovedIn) {
    GameObject& mover = Object("mover", {0, 4});
    Rigidbody2D& body = Body(mover);
    Circle(mover, 0.25f);
    GameObject& twin = Object("twin", {3, 4});  // falls alongside, stays where it is
    Rigidbody2D& twinBody = Body(twin);
    Circle(twin, 0.25f);
    GameObject& zone = Object("zone", {0, 3});
    Box(zone, {2, 0.5f}, true);
    zone.AddComponent<PersistOnEnter>();
    Frames(40);
    ASSERT_EQ(&mover.scene(), &engine.persistentScene());
    EXPECT_NEAR(Pos(mover).y, Pos(twin).y, 1e-4f);
    EXPECT_NEAR(body.velocity().y, twinBody.velocity().y, 1e-4f);
}

// A child collider that went to the persistent scene and came back before its body's whole tree
// followed: it lands on its body in the new world, whatever order the moves were told in.
TEST_F(MovedByAHandler, AChildThatMovedAwayAndBackFollowsItsBody) {
    engine.RegisterScene("Next", [](Scene&) {});
    GameObject& floor = Object("floor", {0, -0.5f});
    Box(floor, {20, 1});
    engine.DontDestroyOnLoad(floor);
    GameObject& holder = Object("holder", {5, 0});
    engine.DontDestroyOnLoad(holder);
    GameObject& crate = Object("crate", {0, 2});
    Rigidbody2D& body = Body(crate);
    GameObject& lid = Object("lid", {0, 2}, &crate.transform());
    Collider2D& lidBox = Box(lid, {1, 1});
    Frames(3);
    lid.transform().SetParent(&holder.transform());
    lid.transform().SetParent(&crate.transform());
    engine.DontDestroyOnLoad(crate);
    ASSERT_TRUE(engine.LoadSceneNow("Next"));
    Frames(90);
    EXPECT_EQ(lidBox.attachedRigidbody(), &body);
    EXPECT_NEAR(Pos(crate).y, 0.5f, 0.05f);  // the lid's box holds it up on the floor
}

}  // namespace p2d
