/*
 * Runs small worlds and checks which objects hear of a contact, how often, and whether the contact
 * pushes. Logs sit on one or both sides and are compared as whole lists of names, so a repeated
 * report fails a test just as a lost one does. Later tests change something while a pair exists,
 * such as a layer, a parent, a collider or a body, and step again to see what is told anew. The
 * table-driven tests build a new world for each case, so no pair or layer setting passes from one
 * to the next.
 */
#include "World.h"

#include "engine/physics3d/CharacterController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
    // The details describe the other side, and the ground has no Rigidbody to name.
    EXPECT_FALSE(c.rigidbody);
    // The box's lower face falls 1.5 m, which gives about 5.4 m/s at the impact, so 3 is a loose
    // lower bound.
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
    // The collider sits on the child and the Rigidbody on the parent, so one contact has two
    // objects to tell. The foot starts at y = 2 and the body one metre above it.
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
    // The zone has no Rigidbody; the falling box brings the only body of this pair.
    zone.AddComponent<BoxCollider>().setIsTrigger(true);
    zone.GetComponent<BoxCollider>()->setSize({4, 1, 4});
    auto& zoneLog = zone.AddComponent<ContactLog>();
    GameObject& box = w.Box("Box", {0, 3, 0});
    auto& boxLog = box.AddComponent<ContactLog>();
    w.Run(1.5f);
    EXPECT_EQ(zoneLog.triggers, std::vector<std::string>{"Box"});
    EXPECT_EQ(boxLog.triggers, std::vector<std::string>{"Zone"});
    EXPECT_TRUE(boxLog.collisions.empty());
    // A free fall of 1.5 s covers about 11 m, so a box that was held up or slowed much by the zone
    // would not get this low.
    EXPECT_LT(box.transform().position().y, -2);  // fell through
}

TEST(Contacts, ADisabledColliderTouchesNothingUntilSwitchedBackOn) {
    World w;
    GameObject& zone = w.engine.CreateObject("Zone");
    auto& shape = zone.AddComponent<BoxCollider>();
    shape.setIsTrigger(true);
    shape.setSize({10, 40, 10});
    // Switched off before the first frame, so the zone has no chance to report the box that is
    // already inside it.
    shape.setEnabled(false);
    GameObject& box = w.Box("Box", {0, 0, 0});
    box.GetComponent<Rigidbody>()->setUseGravity(false);
    auto& boxLog = box.AddComponent<ContactLog>();
    w.Run(0.3f);
    EXPECT_TRUE(boxLog.triggers.empty());
    // Nothing moves here: the box has floated in the zone from the start, so switching the
    // collider on must be enough to find the overlap.
    shape.setEnabled(true);
    w.Run(0.1f);
    EXPECT_EQ(boxLog.triggers, std::vector<std::string>{"Zone"});
}

TEST(Contacts, TheLayerMatrixKeepsIgnoredLayersApartAlsoAfterALayerChange) {
    World w;
    GameObject& ground = w.Ground();
    ground.setLayer(9);
    w.physics.IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped, because a pair counts the same in either order.
    EXPECT_TRUE(w.physics.GetIgnoreLayerCollision(9, 8));
    GameObject& ghost = w.Box("Ghost", {0, 1, 0});
    ghost.setLayer(8);
    auto& ghostLog = ghost.AddComponent<ContactLog>();
    // The control: it stays on its first layer and must land on the same ground that the ghost
    // falls through.
    GameObject& solid = w.Box("Solid", {3, 1, 0});
    w.Run(1.0f);
    EXPECT_TRUE(ghostLog.collisions.empty());
    EXPECT_LT(ghost.transform().position().y, -1);
    EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.05f);
    // Moving a resting box onto an ignored layer drops it through the floor.
    solid.setLayer(8);
    // The box was at rest on the floor, so the contact it already had must be dropped too, not
    // just new ones refused.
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
    // The scale grows around the centre at y = 0.5, which leaves the sphere of radius 2 deep in
    // the ground. The solver has to push it up until its centre is at 2.
    ball.transform().setLocalScale(Vector3(4));
    w.Run(1.0f);
    EXPECT_NEAR(ball.transform().position().y, 2.0f, 0.05f);  // radius 0.5 × 4
    EXPECT_NEAR(sphere.bounds().size().x, 4.0f, 1e-4f);
}

// A held ball is a frozen dynamic body riding its holder: held balls still meet each other.
TEST(Contacts, FrozenBodiesRidingAParentStillMeet) {
    World w;
    w.physics.setGravity({0, 0, 0});
    // The holder has no body of its own. Only the child ball has one, and being frozen it moves
    // just because the holder's transform does.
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
    // The centres start 6 m apart and close by 0.2 m a frame. Balls of radius 0.5 touch at a
    // distance of 1, after about 25 frames, so the limit of 60 only ends a run in which they never
    // meet.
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
    // B has no collider of its own, so the part will be the only shape on this body.
    b.AddComponent<Rigidbody>();
    GameObject& part = w.engine.CreateObject("Part");
    auto& shape = part.AddComponent<SphereCollider>();
    part.transform().SetParent(&a.transform());
    // A frame runs after each change of parent, before the attached body is read.
    w.engine.Frame(kFrame);
    EXPECT_EQ(shape.attachedRigidbody(), a.GetComponent<Rigidbody>());
    part.transform().SetParent(&b.transform());
    w.engine.Frame(kFrame);
    EXPECT_EQ(shape.attachedRigidbody(), b.GetComponent<Rigidbody>());
}

// Destroys the other object from inside the contact callback, while the engine is still telling
// contacts.
struct Destroyer : Component {
    void OnCollisionEnter(Collision& c) override {
        c.gameObject->engine().DestroyImmediate(*c.gameObject);
    }
};

TEST(Contacts, AHandlerMayDestroyWhatItHit) {
    World w;
    w.Ground().AddComponent<Destroyer>();
    GameObject& a = w.Box("A", {0, 1, 0});
    // The plain reference to A dangles once the object is destroyed; the Ref turns false instead
    // and can still be asked.
    Ref<GameObject> ra(&a);
    // B overlaps A at the same height, so A may be in a contact with B as well when the ground
    // destroys it. The contacts still to be told must cope with an object that is gone.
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
    // Only the box's collider goes. The Rigidbody stays, with the arm's sphere as its last shape.
    w.engine.DestroyImmediate(*body.GetComponent<BoxCollider>());
    w.Run(0.5f);
    EXPECT_GT(arm.transform().position().y, 0.3f);  // the arm alone still holds it
    // With the arm gone the body has no shape left, so nothing can hold it up.
    w.engine.DestroyImmediate(arm);
    w.Run(1.0f);
    EXPECT_LT(body.transform().position().y, -1);
}

}  // namespace

namespace {

// A floating body inside a body-less trigger zone, told once; then a change while it is in.
struct Inside : World {
    // Members are built in the order they are declared: each collider and log needs its object to
    // exist first, and the objects need the engine from the base. No frame runs before the
    // constructor has made the zone a trigger, so the box never meets it as a solid.
    GameObject& zone = engine.CreateObject("Zone");
    BoxCollider& shape = zone.AddComponent<BoxCollider>();
    ContactLog& zoneLog = zone.AddComponent<ContactLog>();
    GameObject& box = Box("Box", {0, 0, 0});
    ContactLog& boxLog = box.AddComponent<ContactLog>();
    Inside() {
        physics.setGravity({0, 0, 0});
        shape.setIsTrigger(true);
        shape.setSize({4, 4, 4});
    }
};

// The expected lists cover the whole run, so each begins with the entry heard before `apply` is
// called.
struct WhileInside {
    const char* what;
    std::function<void(Inside&)> apply;
    std::vector<std::string> zoneHears, boxHears;
};

TEST(Contacts, ATriggersPairsOutliveEveryChangeOfEitherSide) {
    const WhileInside cases[] = {
        {"nothing", [](Inside&) {}, {"Box"}, {"Zone"}},
        // The body's shape is rebuilt: still in, it is not told again; the new part is.
        {"the body gains a part",
         [](Inside& s) {
             // The arm reaches x = 1.5 at most and the zone ends at 2, so the new part begins
             // wholly inside.
             GameObject& arm = s.box.CreateChild("Arm");
             arm.transform().setLocalPosition({1, 0, 0});
             arm.AddComponent<SphereCollider>();
         },
         {"Box", "Arm"},
         {"Zone", "Zone"}},
        {"the trigger is destroyed",
         [](Inside& s) { s.engine.DestroyImmediate(*s.zone.GetComponent<BoxCollider>()); },
         {"Box"},
         {"Zone"}},
        {"the body's Rigidbody is destroyed",
         [](Inside& s) { s.engine.DestroyImmediate(*s.box.GetComponent<Rigidbody>()); },
         {"Box"},
         {"Zone"}},
        {"the trigger goes off and on",
         [](Inside& s) {
             // The steps between off and on let the pair end, so switching on again counts as a
             // second entry.
             s.shape.setEnabled(false);
             s.Run(0.1f);
             s.shape.setEnabled(true);
         },
         {"Box", "Box"},
         {"Zone", "Zone"}},
        {"the body goes off and on",
         [](Inside& s) {
             s.box.GetComponent<Rigidbody>()->setEnabled(false);
             s.Run(0.1f);
             s.box.GetComponent<Rigidbody>()->setEnabled(true);
         },
         {"Box", "Box"},
         {"Zone", "Zone"}},
        {"the trigger moves away and back",
         [](Inside& s) {
             // Centred at 10, the zone begins at x = 8, well clear of the box at the origin.
             s.zone.transform().setPosition({10, 0, 0});
             s.Run(0.1f);
             s.zone.transform().setPosition({0, 0, 0});
         },
         {"Box", "Box"},
         {"Zone", "Zone"}},
    };
    for (const WhileInside& c : cases) {
        SCOPED_TRACE(c.what);
        Inside s;
        // Makes the first entry before the change; without it the cases would test an arrival, not
        // a pair that already exists.
        s.Run(0.1f);
        c.apply(s);
        s.Run(0.2f);
        // Where a component was destroyed, the lists must still hold just the first entry: losing
        // one side is not a new meeting.
        EXPECT_EQ(s.zoneLog.triggers, c.zoneHears);
        EXPECT_EQ(s.boxLog.triggers, c.boxHears);
    }  // the world goes with pairs still touching
}

// Re-parented under a body, a body-less trigger becomes the body's: it meets static geometry,
// and its contacts reach the body's object too.
TEST(Contacts, ATriggerReparentedUnderABodyReportsToTheBody) {
    World w;
    w.physics.setGravity({0, 0, 0});
    GameObject& wall = w.engine.CreateObject("Wall");
    wall.AddComponent<BoxCollider>().setSize({2, 2, 2});
    GameObject& sensor = w.engine.CreateObject("Sensor");
    sensor.AddComponent<SphereCollider>().setIsTrigger(true);
    GameObject& rider = w.engine.CreateObject("Rider");
    rider.transform().setPosition({10, 0, 0});
    rider.AddComponent<Rigidbody>().setIsKinematic(true);
    auto& riderLog = rider.AddComponent<ContactLog>();
    w.Run(0.1f);
    // Sensor and wall overlap from the start, but the rider is 10 m away and does not own the
    // sensor yet, so it hears nothing.
    EXPECT_TRUE(riderLog.triggers.empty());
    sensor.transform().SetParent(&rider.transform());  // stays in the wall
    w.Run(0.1f);
    // The sensor has not moved in the world, so this entry comes from its new owner alone.
    EXPECT_EQ(riderLog.triggers, std::vector<std::string>{"Wall"});
}

}  // namespace

// People of a crowd: kinematic bodies carrying only a trigger each, a walker crossing one of its
// own layer (which ignores itself) and one of another, then back after the first changed layer.
// Where and when they meet must not depend on how far the broadphase boxes reach ahead.
TEST(Contacts, AWalkingCrowdMeetsTheSameWhateverTheBroadphaseLookahead) {
    // Returns each entry as "name@frame", so two runs are equal only if the walker meets the same
    // people, in the same order, on the same frames.
    auto walk = [](float lookahead) {
        World w;
        w.physics.setGravity({0, 0, 0});
        w.physics.setBroadphaseLookahead(lookahead);
        w.physics.IgnoreLayerCollision(8, 8);
        auto person = [&](const std::string& name, float x, int layer) -> GameObject& {
            GameObject& p = w.engine.CreateObject(name);
            p.setLayer(layer);
            p.transform().setPosition({x, 0, 0});
            p.AddComponent<Rigidbody>().setIsKinematic(true);
            p.AddComponent<SphereCollider>().setIsTrigger(true);
            return p;
        };
        GameObject& walker = person("Walker", -6, 8);
        GameObject& same = person("Same", -2, 8);
        person("Other", 2, 9);
        auto& log = walker.AddComponent<ContactLog>();
        std::vector<std::string> met;
        auto stride = [&](float from, float to) {
            for (int i = 0; i <= 120; ++i) {
                // Covers 12 m in 120 parts of 0.1 m: going right, frame 0 is at -6, frame 60 at 0
                // and frame 120 at 6.
                walker.transform().setPosition({from + (to - from) * i / 120.0f, 0, 0});
                w.engine.Frame(kFrame);
                for (const std::string& name : log.triggers)
                    met.push_back(name + "@" + std::to_string(i));
                // Emptied each frame, so a name is noted with the frame that brought it and not
                // again on the next.
                log.triggers.clear();
            }
        };
        stride(-6, 6);
        // The walker stays on layer 8, so from here on the pair is 8 with 9, which the matrix
        // allows. The change comes while the two are 8 m apart.
        same.setLayer(9);
        stride(6, -6);
        return met;
    };
    const std::vector<std::string> plain = walk(0);
    // The first stride passes Same unheard and meets Other. The way back meets Other again at x =
    // 2, then Same at -2, which makes three.
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_EQ(plain[0].substr(0, 6), "Other@");
    EXPECT_EQ(plain[1].substr(0, 6), "Other@");
    EXPECT_EQ(plain[2].substr(0, 5), "Same@");
    // The frame numbers are part of the strings, so a pair begun even one frame early because of a
    // larger box would fail.
    for (float lookahead : {0.5f, 2.0f, 4.0f}) EXPECT_EQ(walk(lookahead), plain) << lookahead;
}

namespace {

// A body-less trigger on layer 8 and what moves into it on layer 9: each kind of Bullet object
// that meets such a trigger, with the matrix set before, during and after the overlap.
struct LayerCase {
    const char* what;
    std::function<GameObject&(World&)> mover;  // starts 3 m left of the zone
    bool ignoredFirst;                         // the matrix while the mover arrives
    bool ignoredLater;                         // the matrix once it is in
    std::vector<std::string> zoneHears;        // in and out of the zone, over both halves
};

// The one mover that physics carries by itself: at 6 m/s it needs half a second for the 3 m to the
// zone's centre.
GameObject& Dynamic(World& w) {
    GameObject& b = w.Box("Mover", {-3, 0, 0});
    b.GetComponent<Rigidbody>()->setUseGravity(false);
    b.GetComponent<Rigidbody>()->setVelocity({6, 0, 0});
    return b;
}

// Its only collider is a trigger, so here one trigger has to meet another.
GameObject& KinematicTrigger(World& w) {
    GameObject& k = w.engine.CreateObject("Mover");
    k.transform().setPosition({-3, 0, 0});
    k.AddComponent<Rigidbody>().setIsKinematic(true);
    k.AddComponent<SphereCollider>().setIsTrigger(true);
    return k;
}

// Gets no Rigidbody from this helper, so the test moves it through its transform.
GameObject& Controller(World& w) {
    GameObject& c = w.engine.CreateObject("Mover");
    c.transform().setPosition({-3, 0, 0});
    c.AddComponent<CharacterController>();
    return c;
}

}  // namespace

// Each case brings a mover into the zone under one setting of the matrix, then changes the setting
// with the mover inside. A pair allowed late must be told then, although nothing new arrives; a
// pair ignored late keeps its one entry and gains no other.
TEST(Contacts, BodylessTriggersHonourTheLayerMatrix) {
    const LayerCase cases[] = {
        {"a body, allowed", Dynamic, false, false, {"Mover"}},
        {"a body, ignored", Dynamic, true, true, {}},
        {"a body, allowed once it is in", Dynamic, true, false, {"Mover"}},
        {"a body, ignored once it is in", Dynamic, false, true, {"Mover"}},
        {"a trigger on a kinematic body, allowed", KinematicTrigger, false, false, {"Mover"}},
        {"a trigger on a kinematic body, ignored", KinematicTrigger, true, true, {}},
        {"a trigger on a kinematic body, allowed once it is in",
         KinematicTrigger,
         true,
         false,
         {"Mover"}},
        {"a controller, allowed", Controller, false, false, {"Mover"}},
        {"a controller, ignored", Controller, true, true, {}},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        w.physics.setGravity({0, 0, 0});
        GameObject& zone = w.engine.CreateObject("Zone");
        zone.setLayer(8);
        auto& shape = zone.AddComponent<BoxCollider>();
        shape.setIsTrigger(true);
        shape.setSize({2, 2, 2});
        auto& zoneLog = zone.AddComponent<ContactLog>();
        GameObject& mover = c.mover(w);
        // The layer is set after the helper has added the components, so they must take on a layer
        // given later.
        mover.setLayer(9);
        auto& moverLog = mover.AddComponent<ContactLog>();
        w.physics.IgnoreLayerCollision(8, 9, c.ignoredFirst);
        auto* body = mover.GetComponent<Rigidbody>();
        auto step = [&](float x) {
            // A dynamic body is left to its velocity, since setting its position each frame would
            // replace the motion under test. A mover with no Rigidbody has a null `body` and is
            // placed by hand, like a kinematic one.
            if (!body || body->isKinematic()) mover.transform().setPosition({x, 0, 0});
            w.engine.Frame(kFrame);
        };
        // The zone's left face is at x = -1, so the mover crosses it well before the last of these
        // 31 steps.
        for (int i = 0; i <= 30; ++i) step(-3 + 0.1f * i);  // at the zone's centre
        w.physics.IgnoreLayerCollision(8, 9, c.ignoredLater);
        // Movers placed by hand stand still here, so what they hear now can only come from the
        // change in the matrix.
        for (int i = 0; i < 5; ++i) step(0);
        EXPECT_EQ(zoneLog.triggers, c.zoneHears);
        // Compares the number of entries only: the mover must hear as often as the zone does.
        EXPECT_EQ(moverLog.triggers.size(), c.zoneHears.size());
    }
}
