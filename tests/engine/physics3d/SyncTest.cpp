// What the sync before each step and each ray cast must pick up although it skips the colliders
// whose transforms did not change: every kind of move, bodies coming and going, colliders leaving
// in any order; and which pairs of shapes the world never pairs.
#include "World.h"

#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace engine;
using namespace engine::testing3d;

namespace {

// A standing body-less trigger 5 m from a standing body; each change brings it over the body.
// Root (0, 0, 0) → Holder (5, 0, 0) → Zone; Carrier stands at the body.
struct Standing : World {
    GameObject& root = engine.CreateObject("Root");
    GameObject& holder = root.CreateChild("Holder");
    GameObject& zone = holder.CreateChild("Zone");
    GameObject& carrier = engine.CreateObject("Carrier");
    BoxCollider& shape = zone.AddComponent<BoxCollider>();
    GameObject& probe = Box("Probe", {0, 0, 0});
    ContactLog& log = probe.AddComponent<ContactLog>();
    Standing() {
        physics.setGravity({0, 0, 0});
        holder.transform().setLocalPosition({5, 0, 0});
        // Stamped last: leaving the chain, it keeps the latest stamp it saw.
        zone.transform().setLocalPosition({0, 0, 0});
        shape.setIsTrigger(true);
    }
};

struct Change {
    const char* what;
    std::function<void(Standing&)> apply;
};

TEST(Sync, EveryChangeOfAStandingTriggersPoseOrShapeReachesTheWorld) {
    const Change changes[] = {
        {"position",
         [](Standing& s) {
             s.zone.transform().setPosition({0, 0, 0});
         }},
        {"local position",
         [](Standing& s) {
             s.zone.transform().setLocalPosition({-5, 0, 0});
         }},
        {"rotation",
         [](Standing& s) {
             s.shape.setCenter({0, 0, 5});
             s.engine.Frame(kFrame);  // standing 5 m off along z now
             s.zone.transform().setRotation(math::Euler(0, -90, 0));
         }},
        {"local rotation",
         [](Standing& s) {
             s.shape.setCenter({0, 0, 5});
             s.engine.Frame(kFrame);
             s.zone.transform().Rotate({0, -90, 0});
         }},
        {"scale",
         [](Standing& s) {
             s.zone.transform().setLocalScale({11, 1, 1});
         }},
        {"parent's move",
         [](Standing& s) {
             s.holder.transform().setLocalPosition({0, 0, 0});
         }},
        {"grandparent's move",
         [](Standing& s) {
             s.root.transform().setPosition({-5, 0, 0});
         }},
        {"grandparent's scale",
         [](Standing& s) { s.root.transform().setLocalScale(Vector3(0.1f)); }},
        {"re-parenting",
         [](Standing& s) { s.zone.transform().SetParent(&s.carrier.transform(), false); }},
        {"re-parenting in place under a wide parent",
         [](Standing& s) {
             GameObject& wide = s.engine.CreateObject("Wide");
             wide.transform().setPosition({5, 0, 0});
             wide.transform().setLocalScale({11, 1, 1});
             s.engine.Frame(kFrame);
             // Where it stood, but 11 m wide: only the scale brings it over the probe.
             s.zone.transform().SetParent(&wide.transform(), false);
         }},
        {"size",
         [](Standing& s) {
             s.shape.setSize({11, 1, 1});
         }},
        {"centre",
         [](Standing& s) {
             s.shape.setCenter({-5, 0, 0});
         }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        Standing s;
        s.Run(0.2f);
        ASSERT_TRUE(s.log.triggers.empty());
        c.apply(s);
        s.Run(0.1f);
        EXPECT_EQ(s.log.triggers, std::vector<std::string>{"Zone"});
    }
}

TEST(Sync, ABodyComingAndGoingTakesAndGivesBackTheCollidersBelowIt) {
    World w;
    w.Ground();
    GameObject& crate = w.engine.CreateObject("Crate");
    crate.transform().setPosition({0, 3, 0});
    GameObject& lid = crate.CreateChild("Lid");
    lid.AddComponent<BoxCollider>();
    w.Run(0.2f);
    // The lid stood as static geometry; a body added above makes it its part, and it falls.
    crate.AddComponent<Rigidbody>();
    w.Run(1.5f);
    EXPECT_NEAR(lid.transform().position().y, 0.5f, 0.05f);
    // Without the body the lid stands again where it lies: a box dropped on it rests on it.
    w.engine.DestroyImmediate(*crate.GetComponent<Rigidbody>());
    GameObject& box = w.Box("Box", {0, 3, 0});
    w.Run(1.5f);
    EXPECT_NEAR(box.transform().position().y, 1.5f, 0.05f);
}

// A kinematic body (which never writes its pose back) added above a standing trigger takes it
// along at once: the trigger then meets another body-less one. Once the body goes, it is
// body-less again and meets it no more.
TEST(Sync, AKinematicBodyAddedAboveAStandingTriggerTakesItAndGivesItBack) {
    World w;
    GameObject& zone = w.engine.CreateObject("Zone");
    zone.AddComponent<BoxCollider>().setIsTrigger(true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    GameObject& holder = w.engine.CreateObject("Holder");
    holder.CreateChild("Lid").AddComponent<SphereCollider>().setIsTrigger(true);
    w.Run(0.2f);
    ASSERT_TRUE(zoneLog.triggers.empty());
    holder.AddComponent<Rigidbody>().setIsKinematic(true);
    w.Run(0.1f);
    EXPECT_EQ(zoneLog.triggers, std::vector<std::string>{"Lid"});
    w.engine.DestroyImmediate(*holder.GetComponent<Rigidbody>());
    zone.transform().setPosition({5, 0, 0});
    w.Run(0.1f);
    zone.transform().setPosition({0, 0, 0});
    w.Run(0.1f);
    EXPECT_EQ(zoneLog.triggers, std::vector<std::string>{"Lid"});
}

// Six body-less triggers 2 m apart; some leave (destroyed or disabled, in the listed order), and a
// body sweeping along the row meets the rest.
struct Leaving {
    const char* what;
    std::vector<int> gone;
};

TEST(Sync, TriggersLeavingInAnyOrderLeaveTheRestWorking) {
    const Leaving cases[] = {
        {"none", {}},
        {"the first", {0}},
        {"the last", {5}},
        {"two in the middle", {3, 2}},
        {"all but the first, last first", {5, 4, 3, 2, 1}},
        {"every other one", {4, 0, 2}},
    };
    for (const Leaving& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        w.physics.setGravity({0, 0, 0});
        std::vector<GameObject*> row;
        for (int i = 0; i < 6; ++i) {
            GameObject& t = w.engine.CreateObject("T" + std::to_string(i));
            t.transform().setPosition({2.0f * static_cast<float>(i), 0, 0});
            t.AddComponent<SphereCollider>().setIsTrigger(true);
            row.push_back(&t);
        }
        w.Run(0.1f);
        std::set<int> gone;
        for (int i : c.gone) {
            // Destroyed and disabled ones alternate: both take a collider out of the world.
            if (gone.size() % 2 == 0)
                w.engine.DestroyImmediate(*row[static_cast<size_t>(i)]);
            else
                row[static_cast<size_t>(i)]->GetComponent<SphereCollider>()->setEnabled(false);
            gone.insert(i);
        }
        GameObject& sweeper = w.Box("Sweeper", {-2, 0, 0});
        sweeper.transform().setLocalScale(Vector3(0.2f));
        sweeper.GetComponent<Rigidbody>()->setVelocity({10, 0, 0});
        auto& log = sweeper.AddComponent<ContactLog>();
        w.Run(1.5f);
        std::vector<std::string> expected;
        for (int i = 0; i < 6; ++i)
            if (!gone.count(i)) expected.push_back("T" + std::to_string(i));
        EXPECT_EQ(log.triggers, expected);
    }
}

// A body of four parts 2 m apart (its own box and three child spheres); some parts go, in the
// listed order, and rays cast straight after find the rest, each named by its own collider.
TEST(Sync, ABodysPartsLeavingInAnyOrderLeaveTheRestInItsShape) {
    const Leaving cases[] = {
        {"the first child", {1}},
        {"the middle child", {2}},
        {"the last child", {3}},
        {"the last, then the first", {3, 1}},
        {"its own box, then every child", {0, 1, 2, 3}},
    };
    for (const Leaving& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        GameObject& body = w.Box("P0", {0, 0, 0});
        body.GetComponent<Rigidbody>()->setUseGravity(false);
        std::vector<Collider*> parts{body.GetComponent<BoxCollider>()};
        for (int i = 1; i < 4; ++i) {
            GameObject& arm = body.CreateChild("P" + std::to_string(i));
            arm.transform().setLocalPosition({2.0f * static_cast<float>(i), 0, 0});
            parts.push_back(&arm.AddComponent<SphereCollider>());
        }
        w.Run(0.1f);
        w.physics.Sync();  // the step's pose write-back is taken in: only the leaving is new
        std::set<int> gone(c.gone.begin(), c.gone.end());
        for (int i : c.gone) w.engine.DestroyImmediate(*parts[static_cast<size_t>(i)]);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            RaycastHit hit;
            const bool found =
                w.physics.Raycast({2.0f * static_cast<float>(i), 5, 0}, {0, -1, 0}, hit, 10);
            ASSERT_EQ(found, !gone.count(i));
            if (!found) continue;
            EXPECT_EQ(hit.collider->gameObject().name(), "P" + std::to_string(i));
            EXPECT_EQ(hit.rigidbody.get(), body.GetComponent<Rigidbody>());
        }
    }
}

// Shapes without a body are never paired: a body-less trigger moved through another meets it
// not, nor does static geometry standing in it; a trigger riding a body meets it.
TEST(Sync, TwoBodylessShapesNeverMeetWhileATriggerOnABodyDoes) {
    World w;
    w.physics.setGravity({0, 0, 0});
    GameObject& zone = w.engine.CreateObject("Zone");
    zone.AddComponent<BoxCollider>().setIsTrigger(true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    GameObject& wall = w.engine.CreateObject("Wall");
    wall.AddComponent<BoxCollider>().setSize({0.5f, 3, 3});
    GameObject& drifter = w.engine.CreateObject("Drifter");
    drifter.AddComponent<SphereCollider>().setIsTrigger(true);
    auto& drifterLog = drifter.AddComponent<ContactLog>();
    GameObject& rider = w.engine.CreateObject("Rider");
    rider.AddComponent<Rigidbody>().setIsKinematic(true);
    GameObject& sensor = rider.CreateChild("Sensor");
    sensor.AddComponent<SphereCollider>().setIsTrigger(true);
    auto& sensorLog = sensor.AddComponent<ContactLog>();
    // Side by side, 1.2 m apart across the zone and the wall, and never touching each other.
    for (int i = 0; i <= 60; ++i) {
        const float x = -3 + 0.1f * static_cast<float>(i);
        drifter.transform().setPosition({x, 0, -0.6f});
        rider.transform().setPosition({x, 0, 0.6f});
        w.engine.Frame(kFrame);
    }
    EXPECT_EQ(zoneLog.triggers, std::vector<std::string>{"Sensor"});
    EXPECT_EQ(sensorLog.triggers, (std::vector<std::string>{"Zone", "Wall"}));
    EXPECT_TRUE(drifterLog.triggers.empty());
    EXPECT_TRUE(drifterLog.collisions.empty());
}

// A ray cast straight after a change, with no step between, sees the shape where it is now.
TEST(Sync, ARayCastRightAfterAMoveSeesTheMovedShape) {
    struct Move {
        const char* what;
        bool body;
        std::function<void(World&, GameObject&)> apply;
    };
    const Move moves[] = {
        {"a static box placed", false,
         [](World&, GameObject& o) {
             o.transform().setPosition({3, 0, 0});
         }},
        {"a static box carried by its parent", false,
         [](World& w, GameObject& o) {
             GameObject& parent = w.engine.CreateObject("Parent");
             o.transform().SetParent(&parent.transform());
             parent.transform().setPosition({3, 0, 0});
         }},
        {"a static box grown", false,
         [](World&, GameObject& o) {
             o.transform().setLocalScale({7, 1, 1});
         }},
        {"a body placed", true,
         [](World&, GameObject& o) {
             o.transform().setPosition({3, 0, 0});
         }},
        {"a body's part moved on it", true,
         [](World&, GameObject& o) {
             o.GetComponent<BoxCollider>()->setCenter({3, 0, 0});
         }},
        {"a body moved by a step", true,
         [](World& w, GameObject& o) {
             o.GetComponent<Rigidbody>()->setVelocity({150, 0, 0});
             w.physics.Simulate(0.02f);
         }},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        World w;
        w.physics.setGravity({0, 0, 0});
        GameObject& o = m.body ? w.Box("Shape", {0, 0, 0}) : w.engine.CreateObject("Shape");
        if (!m.body) o.AddComponent<BoxCollider>();
        RaycastHit hit;
        ASSERT_TRUE(w.physics.Raycast({0, 5, 0}, {0, -1, 0}, hit, 10));
        ASSERT_FALSE(w.physics.Raycast({3, 5, 0}, {0, -1, 0}, hit, 10));
        m.apply(w, o);
        ASSERT_TRUE(w.physics.Raycast({3, 5, 0}, {0, -1, 0}, hit, 10));
        EXPECT_EQ(hit.collider->gameObject().name(), "Shape");
        EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    }
}

}  // namespace
