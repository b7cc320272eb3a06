/*
 * Checks how 2D bodies move, change type and carry their colliders, using the World fixture to
 * make objects and run frames. Frames last 1/60 s and fixed steps 0.02 s, so 60 frames hold 50
 * steps and the first frame holds none. Tests therefore run at least two frames when a result
 * depends on a step. Where gravity would disturb the numbers, it is set to zero first.
 */
#include "World.h"

#include "engine/core/Log.h"

#include <cmath>

namespace p2d {

using Bodies = World;

// At scale 1 the ball drops 9.81 · 0.0004 · 1275 = 5.003 m, not the exact 4.905 m, because each
// step updates velocity before position. Scale 0 must leave it where it is.
TEST_F(Bodies, FallUnderGravityTimesTheirScale) {
    for (float scale : {1.0f, 2.5f, 0.0f}) {
        auto& o = Object("ball", {0, 0});
        o.transform().setPosition({0, 0, 3});
        auto& rb = Body(o);
        rb.setGravityScale(scale);
        Circle(o, 0.5f);
        Frames(60);  // 50 fixed steps: one second
        EXPECT_NEAR(rb.velocity().y, -9.81f * scale, 1e-3f) << scale;
        // Semi-implicit Euler over 50 steps: g·dt²·n(n+1)/2.
        EXPECT_NEAR(Pos(o).y, -9.81f * scale * 0.0004f * 50 * 51 / 2, 1e-3f) << scale;
        EXPECT_FLOAT_EQ(o.transform().position().z, 3) << "the step keeps z";
        // Removes the ball so that the next one does not start inside it.
        engine.DestroyImmediate(o);
    }
}

TEST_F(Bodies, GravityIsGlobalAndOutlivesSceneLoads) {
    engine.RegisterScene("next", [](Scene& s) {
        auto& o = s.Create("ball");
        o.AddComponent<Rigidbody2D>();
        o.AddComponent<CircleCollider2D>();
    });
    Physics2D::setGravity(Physics2D::gravity() * 0.5f);
    ASSERT_TRUE(engine.LoadSceneNow("next"));
    EXPECT_EQ(Physics2D::gravity(), Vector2(0, -9.81f * 0.5f));
    // After one second the speed has the same number as the gravity, 4.905, which shows that the
    // loaded scene's world really uses the halved value.
    Frames(60);
    EXPECT_NEAR(engine.Find("ball")->GetComponent<Rigidbody2D>()->velocity().y, -4.905f, 1e-3f);
}

TEST_F(Bodies, AKinematicChildRidesATurningParent) {
    auto& disc = Object("disc", {0, 0});
    auto& knife = Object("knife", {2, 0}, &disc.transform());
    Body(knife, RigidbodyType2D::Kinematic);
    auto& box = Box(knife, {0.2f, 0.2f});
    // Turning the parent by 90° carries the child from (2, 0) to (0, 2). The collider has to
    // follow in the world while the child's local position stays (2, 0).
    disc.transform().setRotation(math::Euler(0, 0, 90));
    Frames(2);  // the first fixed step falls in the second frame
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), &box);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
    EXPECT_NEAR(knife.transform().localPosition().x, 2, 1e-5f) << "the transform is untouched";
}

TEST_F(Bodies, TypeSwitchesAtRunTime) {
    auto& o = Object("piece", {0, 0});
    auto& rb = Body(o, RigidbodyType2D::Kinematic);
    Box(o, {1, 1});
    Frames(10);
    EXPECT_FLOAT_EQ(Pos(o).y, 0) << "kinematic bodies ignore gravity";
    rb.setBodyType(RigidbodyType2D::Dynamic);
    // Ten frames hold 8 steps here, a fall of about 0.14 m.
    Frames(10);
    float fallen = Pos(o).y;
    EXPECT_LT(fallen, -0.05f);
    rb.setBodyType(RigidbodyType2D::Kinematic);
    // A kinematic body ignores gravity but still moves by its velocity, so without this it would
    // coast on at the speed it had gained.
    rb.setVelocity({0, 0});
    Frames(10);
    EXPECT_FLOAT_EQ(Pos(o).y, fallen);
    EXPECT_TRUE(rb.isKinematic());
}

TEST_F(Bodies, ABodyThatIsNotSimulatedTakesItsCollidersOut) {
    auto& o = Object("piece", {0, 0});
    auto& rb = Body(o);
    auto& box = Box(o, {1, 1});
    rb.setSimulated(false);
    Frames(10);
    EXPECT_FLOAT_EQ(Pos(o).y, 0);
    EXPECT_FALSE(box.OverlapPoint({0, 0})) << "not a static collider either";
    rb.setSimulated(true);
    Frames(10);
    EXPECT_LT(Pos(o).y, -0.05f);
    EXPECT_EQ(box.attachedRigidbody(), &rb);
}

TEST_F(Bodies, ImpulsesAndAngularVelocityInDegreesPerSecond) {
    Physics2D::setGravity({0, 0});
    auto& o = Object("knife", {0, 0});
    auto& rb = Body(o);
    Box(o, {2, 1});
    // The mass comes from the collider: an area of 2 × 1 at density 1. The impulse of 4 below
    // therefore adds 4 / 2 = 2 m/s.
    EXPECT_FLOAT_EQ(rb.mass(), 2);
    rb.AddForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_FLOAT_EQ(rb.velocity().x, 2) << "an impulse changes the velocity at once";
    rb.setVelocity({0, 0});
    rb.setAngularVelocity(90);
    EXPECT_FLOAT_EQ(rb.angularVelocity(), 90);
    Frames(60);
    EXPECT_NEAR(o.transform().eulerAngles().z, 90, 0.01f);
    // I of a 2 × 1 box of 2 kg is m(w² + h²)/12 = 5/6; an impulse of 5/6 adds 1 rad/s.
    rb.setAngularVelocity(0);
    rb.AddTorque(5.0f / 6, ForceMode2D::Impulse);
    EXPECT_NEAR(rb.angularVelocity(), math::kRad2Deg, 1e-3f);
}

TEST_F(Bodies, FrozenRotationHoldsUntilReleased) {
    Physics2D::setGravity({0, 0});
    auto& o = Object("knife", {0, 0});
    auto& rb = Body(o);
    Box(o, {1, 1});
    rb.setFreezeRotation(true);
    rb.AddTorque(10, ForceMode2D::Impulse);
    Frames(20);
    EXPECT_FLOAT_EQ(o.transform().eulerAngles().z, 0);
    rb.setFreezeRotation(false);
    // The 1 kg unit box has an inertia of 1/6, so this impulse adds 60 rad/s and a few frames are
    // enough to see it turn.
    rb.AddTorque(10, ForceMode2D::Impulse);
    Frames(5);
    EXPECT_GT(o.transform().eulerAngles().z, 1);
}

TEST_F(Bodies, ABulletDoesNotTunnelThroughAThinBody) {
    Physics2D::setGravity({0, 0});
    // 90 m/s is 1.8 m a step: without continuous collision the ball jumps over the wall.
    for (bool bullet : {true, false}) {
        auto& wall = Object("wall", {6.3f, 0});
        // The wall is a dynamic body on purpose: Box2D sweeps even ordinary bodies against static
        // ones, so a static wall would stop both balls and hide what the flag does.
        Body(wall).setFreezeRotation(true);
        Box(wall, {0.05f, 4});
        auto& ball = Object("ball", {0, 0});
        auto& rb = Body(ball);
        Circle(ball, 0.1f);
        rb.setIsBullet(bullet);
        rb.setVelocity({90, 0});
        // Without the flag the ball's centre goes 5.4, then 7.2. With a radius of 0.1 it never
        // overlaps the wall at 6.3 at the end of a step.
        Frames(6);
        // Compares with the wall's current position, as a hit pushes the wall along.
        if (bullet)
            EXPECT_LT(Pos(ball).x, Pos(wall).x);
        else
            EXPECT_GT(Pos(ball).x, Pos(wall).x) << "the case the flag is for";
        engine.DestroyImmediate(wall);
        engine.DestroyImmediate(ball);
    }
}

TEST_F(Bodies, MovePositionPushesWhatItMeets) {
    Physics2D::setGravity({0, 0});
    // Asks for 0.05 m in each fixed step, so 60 frames, 50 steps, add up to 2.5 m. The request has
    // to be repeated because it does not outlast its step.
    struct Mover : Component {
        void FixedUpdate() override {
            auto* rb = GetComponent<Rigidbody2D>();
            rb->MovePosition(rb->position() + Vector2(0.05f, 0));
        }
    };
    auto& keeper = Object("keeper", {0, 0});
    auto& rb = Body(keeper, RigidbodyType2D::Kinematic);
    Box(keeper, {1, 1});
    keeper.AddComponent<Mover>();
    auto& ball = Object("ball", {1.2f, 0});
    Body(ball);
    Circle(ball, 0.25f);
    Frames(60);
    EXPECT_NEAR(Pos(keeper).x, 2.5f, 1e-3f);
    EXPECT_GT(Pos(ball).x, 2.7f) << "pushed ahead of the keeper";
    EXPECT_FLOAT_EQ(rb.velocity().x, 0) << "the move lasts one step";
}

TEST_F(Bodies, ReparentingHandsAColliderToAnotherBody) {
    Physics2D::setGravity({0, 0});
    auto& a = Object("a", {0, 0});
    auto& b = Object("b", {5, 0});
    auto& rbA = Body(a);
    auto& rbB = Body(b);
    auto& part = Object("part", {0, 0}, &a.transform());
    // The collider's object has no body of its own, so it belongs to the body on its parent.
    auto& box = Box(part, {1, 1});
    Frames(1);
    EXPECT_EQ(box.attachedRigidbody(), &rbA);
    // Keeps the world position, so the box stays at (0, 0) although b stands at 5; the last check
    // relies on this.
    part.transform().SetParent(&b.transform());
    Frames(1);
    EXPECT_EQ(box.attachedRigidbody(), &rbB);
    EXPECT_FLOAT_EQ(rbB.mass(), 1);
    // Removes the body component alone; b and its child live on.
    engine.DestroyImmediate(rbB);
    Frames(1);
    EXPECT_EQ(box.attachedRigidbody(), nullptr) << "a removed body leaves a static collider";
    EXPECT_TRUE(box.OverlapPoint({0, 0}));
}

TEST_F(Bodies, CollidersFollowWorldScaleAndRefuseBadSizes) {
    auto& root = Object("root", {1, 1});
    root.transform().setLocalScale({2, 3, 1});
    auto& o = Object("shape", {1, 1}, &root.transform());
    auto& box = Box(o, {1, 1});
    EXPECT_NEAR(box.bounds().size().x, 2, 1e-4f);
    EXPECT_NEAR(box.bounds().size().y, 3, 1e-4f);
    root.transform().setLocalScale({1, 1, 1});
    // Two frames, so that a fixed step picks up the new scale.
    Frames(2);
    EXPECT_NEAR(box.bounds().size().y, 1, 1e-4f);
    log::Capture capture;
    auto& circle = Circle(o, 0.5f);
    // A refused value leaves the old radius in place and writes a log message.
    circle.setRadius(-1);
    EXPECT_FLOAT_EQ(circle.radius(), 0.5f);
    EXPECT_TRUE(capture.Contains("must not be negative"));
}

}  // namespace p2d
