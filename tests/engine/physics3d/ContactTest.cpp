#include "World.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing3d;

namespace {

TEST(Contacts, AFallingBoxMeetsTheGroundOnce) {
    World w;
    GameObject& ground = w.Ground();
    auto& groundLog = ground.AddComponent<ContactLog>();
    GameObject& box = w.Box("Box", {0, 2, 0});
    auto& boxLog = box.AddComponent<ContactLog>();
    boxLog.setEnabled(false);  // disabled components hear contacts too
    w.Run(2.0f);
    ASSERT_EQ(boxLog.collisions, std::vector<std::string>{"Ground"});
    ASSERT_EQ(groundLog.collisions, std::vector<std::string>{"Box"});
    const Collision& c = boxLog.details[0];
    EXPECT_FALSE(c.rigidbody);
    EXPECT_GT(c.relativeVelocity.y, 3.0f);  // seen from the box, the ground comes up at it
    ASSERT_FALSE(c.contacts.empty());
    EXPECT_GT(c.contacts[0].normal.y, 0.9f);  // pointing from the ground to the box
    EXPECT_EQ(groundLog.details[0].rigidbody.get(), box.GetComponent<Rigidbody>());
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.05f);
}

TEST(Contacts, ChildCollidersReportToTheirOwnAndTheBodysObject) {
    World w;
    w.Ground();
    GameObject& body = w.engine.CreateObject("Body");
    body.transform().setPosition({0, 3, 0});
    body.AddComponent<Rigidbody>();
    auto& bodyLog = body.AddComponent<ContactLog>();
    GameObject& foot = body.CreateChild("Foot");
    foot.transform().setLocalPosition({0, -1, 0});
    foot.AddComponent<SphereCollider>().setRadius(0.5f);
    auto& footLog = foot.AddComponent<ContactLog>();
    w.Run(2.0f);
    EXPECT_EQ(footLog.collisions, std::vector<std::string>{"Ground"});
    EXPECT_EQ(bodyLog.collisions, std::vector<std::string>{"Ground"});
    EXPECT_NEAR(foot.transform().position().y, 0.5f, 0.05f);  // the sphere holds the body up
}

TEST(Contacts, TriggersReportEnterAndDoNotPush) {
    World w;
    GameObject& zone = w.engine.CreateObject("Zone");
    zone.AddComponent<BoxCollider>().setIsTrigger(true);
    zone.GetComponent<BoxCollider>()->setSize({4, 1, 4});
    auto& zoneLog = zone.AddComponent<ContactLog>();
    GameObject& box = w.Box("Box", {0, 3, 0});
    auto& boxLog = box.AddComponent<ContactLog>();
    w.Run(1.5f);
    EXPECT_EQ(zoneLog.triggers, std::vector<std::string>{"Box"});
    EXPECT_EQ(boxLog.triggers, std::vector<std::string>{"Zone"});
    EXPECT_TRUE(boxLog.collisions.empty());
    EXPECT_LT(box.transform().position().y, -2);  // fell through
}

TEST(Contacts, ADisabledColliderTouchesNothingUntilSwitchedBackOn) {
    World w;
    GameObject& zone = w.engine.CreateObject("Zone");
    auto& shape = zone.AddComponent<BoxCollider>();
    shape.setIsTrigger(true);
    shape.setSize({10, 40, 10});
    shape.setEnabled(false);
    GameObject& box = w.Box("Box", {0, 0, 0});
    box.GetComponent<Rigidbody>()->setUseGravity(false);
    auto& boxLog = box.AddComponent<ContactLog>();
    w.Run(0.3f);
    EXPECT_TRUE(boxLog.triggers.empty());
    shape.setEnabled(true);
    w.Run(0.1f);
    EXPECT_EQ(boxLog.triggers, std::vector<std::string>{"Zone"});
}

TEST(Contacts, TheLayerMatrixKeepsIgnoredLayersApartAlsoAfterALayerChange) {
    World w;
    GameObject& ground = w.Ground();
    ground.setLayer(9);
    w.physics.IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(w.physics.GetIgnoreLayerCollision(9, 8));
    GameObject& ghost = w.Box("Ghost", {0, 1, 0});
    ghost.setLayer(8);
    auto& ghostLog = ghost.AddComponent<ContactLog>();
    GameObject& solid = w.Box("Solid", {3, 1, 0});
    w.Run(1.0f);
    EXPECT_TRUE(ghostLog.collisions.empty());
    EXPECT_LT(ghost.transform().position().y, -1);
    EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.05f);
    // Moving a resting box onto an ignored layer drops it through the floor.
    solid.setLayer(8);
    w.Run(1.0f);
    EXPECT_LT(solid.transform().position().y, -1);
    w.physics.IgnoreLayerCollision(40, 1);  // logged and ignored
}

TEST(Contacts, CollidersFollowTheirObjectsScale) {
    World w;
    w.Ground();
    GameObject& ball = w.engine.CreateObject("Ball");
    ball.transform().setPosition({0, 0.5f, 0});
    auto& sphere = ball.AddComponent<SphereCollider>();
    ball.AddComponent<Rigidbody>();
    w.Run(0.5f);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
    ball.transform().setLocalScale(Vector3(4));
    w.Run(1.0f);
    EXPECT_NEAR(ball.transform().position().y, 2.0f, 0.05f);  // radius 0.5 × 4
    EXPECT_NEAR(sphere.bounds().size().x, 4.0f, 1e-4f);
}

// A held ball is a frozen dynamic body riding its holder: held balls still meet each other.
TEST(Contacts, FrozenBodiesRidingAParentStillMeet) {
    World w;
    w.physics.setGravity({0, 0, 0});
    auto holder = [&](const std::string& name, float x) -> GameObject& {
        GameObject& h = w.engine.CreateObject(name + "Holder");
        h.transform().setPosition({x, 0, 0});
        GameObject& ball = h.CreateChild(name);
        ball.AddComponent<SphereCollider>();
        ball.AddComponent<Rigidbody>().setConstraints(RigidbodyConstraints::FreezeAll);
        return h;
    };
    GameObject& left = holder("Left", -3);
    GameObject& right = holder("Right", 3);
    auto& log = left.transform().GetChild(0).gameObject().AddComponent<ContactLog>();
    for (int i = 0; i < 60 && log.collisions.empty(); ++i) {
        left.transform().Translate({0.1f, 0, 0});
        right.transform().Translate({-0.1f, 0, 0});
        w.engine.Frame(kFrame);
    }
    EXPECT_EQ(log.collisions, std::vector<std::string>{"Right"});
    // The ball stays where its holder carries it.
    EXPECT_NEAR(left.transform().GetChild(0).position().x, left.transform().position().x, 1e-4f);
}

TEST(Contacts, AReparentedColliderJoinsItsNewBody) {
    World w;
    GameObject& a = w.Box("A", {0, 5, 0});
    GameObject& b = w.engine.CreateObject("B");
    b.transform().setPosition({0, 5, 0});
    b.AddComponent<Rigidbody>();
    GameObject& part = w.engine.CreateObject("Part");
    auto& shape = part.AddComponent<SphereCollider>();
    part.transform().SetParent(&a.transform());
    w.engine.Frame(kFrame);
    EXPECT_EQ(shape.attachedRigidbody(), a.GetComponent<Rigidbody>());
    part.transform().SetParent(&b.transform());
    w.engine.Frame(kFrame);
    EXPECT_EQ(shape.attachedRigidbody(), b.GetComponent<Rigidbody>());
}

struct Destroyer : Component {
    void OnCollisionEnter(Collision& c) override {
        c.gameObject->engine().DestroyImmediate(*c.gameObject);
    }
};

TEST(Contacts, AHandlerMayDestroyWhatItHit) {
    World w;
    w.Ground().AddComponent<Destroyer>();
    GameObject& a = w.Box("A", {0, 1, 0});
    Ref<GameObject> ra(&a);
    w.Box("B", {0.2f, 1, 0});
    w.Run(1.0f);
    EXPECT_FALSE(ra);
}

}  // namespace

namespace {

// The body's shape is rebuilt without the parts that went, whichever part is left.
TEST(Contacts, ABodyLosingItsCollidersFallsThroughTheGround) {
    World w;
    w.Ground();
    GameObject& body = w.Box("Body", {0, 2, 0});
    GameObject& arm = body.CreateChild("Arm");
    arm.transform().setLocalPosition({2, 0, 0});
    arm.AddComponent<SphereCollider>();
    w.Run(1.0f);
    EXPECT_GT(body.transform().position().y, 0.3f);
    w.engine.DestroyImmediate(*body.GetComponent<BoxCollider>());
    w.Run(0.5f);
    EXPECT_GT(arm.transform().position().y, 0.3f);  // the arm alone still holds it
    w.engine.DestroyImmediate(arm);
    w.Run(1.0f);
    EXPECT_LT(body.transform().position().y, -1);
}

}  // namespace
