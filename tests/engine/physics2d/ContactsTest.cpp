/*
 * Checks which contact callbacks 2D objects receive, how often, and with what data. ContactLog
 * components record them: events holds strings such as "enter:", "stay:", "exit:" or "hit:"
 * followed by the other object's name, and hits holds the collision details. Contacts are found in
 * fixed steps, so a test moves or changes something, runs frames, then reads the logs. Tests that
 * loop destroy their objects at the end of each round, since leftovers would add contacts to the
 * next.
 */
#include "World.h"

#include <cmath>
#include <functional>

namespace p2d {

class Contacts : public World {
protected:
    // A static trigger zone at the origin and a kinematic piece far to its right.
    GameObject* zone = nullptr;
    GameObject* piece = nullptr;
    ContactLog* zoneLog = nullptr;
    ContactLog* pieceLog = nullptr;

    // Replaces all four pointers without removing the objects they named, so a caller that loops
    // must destroy the old pair first. The piece starts at x = 10, well clear of the zone, which
    // ends at x = 1.
    void MakeZone(bool pieceIsTrigger) {
        zone = &Object("zone", {0, 0});
        Box(*zone, {2, 2}, true);
        zoneLog = &zone->AddComponent<ContactLog>();
        piece = &Object("piece", {10, 0});
        Body(*piece, RigidbodyType2D::Kinematic);
        Box(*piece, {0.5f, 0.5f}, pieceIsTrigger);
        pieceLog = &piece->AddComponent<ContactLog>();
    }
    // Teleports the piece to cover x from 0.25 to 0.75, fully inside the zone. The overlap is
    // noticed at the next fixed step.
    void MoveIn() { piece->transform().setPosition({0.5f, 0, 0}); }
};

TEST_F(Contacts, TriggersReportEnterStayAndExitAlsoBetweenTwoTriggers) {
    for (bool pieceIsTrigger : {false, true}) {
        MakeZone(pieceIsTrigger);
        Frames(2);
        EXPECT_TRUE(zoneLog->events.empty());
        MoveIn();
        // The first step reports the enter and the other 4 report a stay.
        Frames(6);  // 5 steps
        piece->transform().setPosition({10, 0, 0});
        Frames(6);
        for (ContactLog* log : {zoneLog, pieceLog}) {
            const std::string other = log == zoneLog ? "piece" : "zone";
            EXPECT_EQ(log->Count("enter:" + other), 1) << pieceIsTrigger;
            EXPECT_EQ(log->Count("stay:" + other), 4) << "every step after the enter";
            EXPECT_EQ(log->Count("exit:" + other), 1);
            EXPECT_EQ(log->events.front(), "enter:" + other);
            EXPECT_EQ(log->events.back(), "exit:" + other);
        }
        engine.DestroyImmediate(*zone);
        engine.DestroyImmediate(*piece);
    }
}

TEST_F(Contacts, LeavingTheWorldInsideATriggerReportsOneExit) {
    const std::vector<std::pair<const char*, std::function<void(Engine&, GameObject&)>>> ways = {
        {"disable",
         [](Engine&, GameObject& o) { o.GetComponent<Collider2D>()->setEnabled(false); }},
        {"deactivate", [](Engine&, GameObject& o) { o.SetActive(false); }},
        {"destroy", [](Engine& e, GameObject& o) { e.Destroy(o); }},
    };
    for (auto& [what, leave] : ways) {
        MakeZone(false);
        MoveIn();
        Frames(3);
        ASSERT_EQ(zoneLog->Count("enter:piece"), 1) << what;
        leave(engine, *piece);
        Frames(4);
        EXPECT_EQ(zoneLog->Count("exit:piece"), 1) << what;
        EXPECT_EQ(zoneLog->events.back(), "exit:piece") << what << ": nothing after the exit";
        engine.DestroyImmediate(*zone);
        // Each way of leaving needs its own cleanup: a disabled collider leaves the object
        // findable, a deactivated object is found just by the search that includes inactive ones,
        // and a destroyed one by neither. Looking it up first avoids touching the dangling piece
        // pointer.
        if (engine.Find("piece")) engine.DestroyImmediate(*piece);
        if (GameObject* p = engine.FindIncludingInactive("piece")) engine.DestroyImmediate(*p);
    }
}

TEST_F(Contacts, CollisionEnterCarriesTheOtherSideImpactSpeedAndContactPoint) {
    auto& ground = Object("ground", {0, -0.5f});
    Box(ground, {10, 1});
    auto& groundLog = ground.AddComponent<ContactLog>();
    auto& ball = Object("ball", {0, 1});
    auto& rb = Body(ball);
    Circle(ball, 0.25f);
    // The ball's lower edge is 0.75 m above the ground, so the impact speed is about √(100 + 14.7)
    // = 10.7 m/s. The tolerance of 0.2 is roughly what gravity adds in one step.
    rb.setVelocity({0, -10});
    auto& ballLog = ball.AddComponent<ContactLog>();
    Frames(30);
    ASSERT_EQ(ballLog.hits.size(), 1u) << "one enter while the ball rests";
    const Collision2D& hit = ballLog.hits[0];
    EXPECT_EQ(hit.gameObject.get(), &ground);
    // otherCollider is the listener's own collider, while gameObject and rigidbody describe the
    // opposite side.
    EXPECT_EQ(hit.otherCollider.get(), ball.GetComponent<Collider2D>());
    EXPECT_FALSE(hit.rigidbody) << "the ground has no body";
    // 10 m/s plus what 0.75 m of fall adds.
    EXPECT_NEAR(glm::length(hit.relativeVelocity), std::sqrt(100 + 2 * 9.81f * 0.75f), 0.2f);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.05f);
    EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-3f) << "from the ground towards the ball";
    ASSERT_EQ(groundLog.hits.size(), 1u);
    EXPECT_EQ(groundLog.hits[0].rigidbody.get(), &rb);
    // Each side gets the normal pointing towards itself, so the two are mirrored.
    EXPECT_NEAR(groundLog.hits[0].contacts[0].normal.y, -1, 1e-3f);
}

// The collider sits on a child of the body's object, so the two are different listeners and each
// must hear the hit exactly once.
TEST_F(Contacts, ReachTheColliderObjectAndItsBodyObjectOnceEach) {
    auto& ground = Object("ground", {0, -0.5f});
    Box(ground, {10, 1});
    auto& body = Object("body", {0, 0.5f});
    Body(body);
    auto& part = Object("part", {0, 0.5f}, &body.transform());
    Box(part, {0.5f, 0.5f});
    auto& bodyLog = body.AddComponent<ContactLog>();
    auto& partLog = part.AddComponent<ContactLog>();
    partLog.setEnabled(false);  // disabled components hear contacts too
    Frames(30);
    EXPECT_EQ(bodyLog.Count("hit:ground"), 1);
    EXPECT_EQ(partLog.Count("hit:ground"), 1);
}

TEST_F(Contacts, HandlersMayDestroyTheirObjectAndMakeBodies) {
    struct Shatter : Component {
        void OnCollisionEnter2D(Collision2D&) override {
            Engine& e = gameObject().engine();
            GameObject& shard = e.CreateObject("shard");
            shard.transform().setPosition(transform().position() + Vector3(0, 2, 0));
            shard.AddComponent<Rigidbody2D>();
            shard.AddComponent<CircleCollider2D>().setRadius(0.1f);
            // Has to come last: it destroys this component too, so nothing after it may use
            // gameObject() or transform().
            e.DestroyImmediate(gameObject());
        }
    };
    auto& ground = Object("ground", {0, -0.5f});
    Box(ground, {10, 1});
    auto& groundLog = ground.AddComponent<ContactLog>();
    auto& ball = Object("ball", {0, 0.5f});
    Body(ball).setVelocity({0, -5});
    Circle(ball, 0.25f);
    ball.AddComponent<Shatter>();
    Frames(10);
    EXPECT_EQ(engine.Find("ball"), nullptr);
    EXPECT_EQ(groundLog.Count("hit:ball"), 1) << "the destroyed side's partner still hears";
    GameObject* shard = engine.Find("shard");
    ASSERT_NE(shard, nullptr);
    float y = Pos(*shard).y;
    // The shard was made about 2 m above the ball, so it has room to fall without reaching the
    // ground.
    Frames(10);
    EXPECT_LT(Pos(*shard).y, y) << "the new body falls";
}

// Ball and ground are on layers 8 and 9, and the sensor shares the ground's layer, so one setting
// must govern both solid contacts and triggers.
TEST_F(Contacts, TheLayerMatrixDecidesWhoTouches) {
    for (bool ignore : {false, true}) {
        Physics2D::IgnoreLayerCollision(8, 9, ignore);
        auto& ground = Object("ground", {0, -0.5f});
        ground.setLayer(9);
        Box(ground, {10, 1});
        auto& sensor = Object("sensor", {0, 0.25f});
        sensor.setLayer(9);
        Box(sensor, {1, 0.5f}, true);
        auto& sensorLog = sensor.AddComponent<ContactLog>();
        auto& ball = Object("ball", {0, 1});
        ball.setLayer(8);
        Body(ball);
        Circle(ball, 0.25f);
        Frames(60);
        // Ignored, the ball falls for one second from y = 1 to about -4; otherwise it rests on the
        // ground near 0.25.
        EXPECT_EQ(Pos(ball).y < -1, ignore);
        EXPECT_EQ(sensorLog.Count("enter:ball"), ignore ? 0 : 1);
        // Asks with the layers swapped, because the setting belongs to the pair and not to an
        // order.
        EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(9, 8), ignore);
        for (GameObject* o : {&ground, &sensor, &ball}) engine.DestroyImmediate(*o);
    }
}

TEST_F(Contacts, ACircleRadiusSetAtRunTimeReachesNewThings) {
    auto& suction = Object("suction", {0, 0});
    auto& circle = Circle(suction, 0.5f, true);
    auto& log = suction.AddComponent<ContactLog>();
    auto& diamond = Object("diamond", {2, 0});
    Body(diamond, RigidbodyType2D::Kinematic);
    Box(diamond, {0.2f, 0.2f});
    Frames(3);
    EXPECT_TRUE(log.events.empty());
    // The diamond's near side is at x = 1.9, beyond the old radius of 0.5 and within the new 2.5.
    // Nothing moves, so the enter can come just from the resize.
    circle.setRadius(2.5f);
    EXPECT_NEAR(circle.bounds().size().x, 5, 1e-4f) << "placed at once";
    EXPECT_EQ(Physics2D::OverlapPoint({2.4f, 0}), &circle);
    Frames(2);
    EXPECT_EQ(log.Count("enter:diamond"), 1);
}

}  // namespace p2d
