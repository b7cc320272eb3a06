// The ball rules, played out by real balls meeting in the physics world.
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics3d/Rigidbody.h"
#include "games/snowball/AIBehaviour.h"
#include "games/snowball/OurPlayerMovement.h"
#include "games/snowball/SnowBallBehaviour.h"
#include "tests/games/snowball/round/RoundFixture.h"

#include <glm/geometric.hpp>

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

struct PairCase {
    float a, b;  // local scales of bot 1's and bot 2's balls
    bool aPushed, bPushed;
};

class Balls : public RoundFixture {
protected:
    void Meet(const PairCase& c);
    float FlatSpeed(GameObject& character) {
        return glm::length(Flat(character.GetComponent<engine::Rigidbody>()->velocity()));
    }
    bool Stunned(int k) {
        AIBehaviour& ai = Ai(k);
        return ai.walk && !ai.agent->enabled();
    }
};

// Bots 1 and 2 face to face, their balls of the case's sizes overlapping by a few centimetres:
// both burst, both holders get new balls, and each is pushed (and stunned) or not as the case
// says.
void Balls::Meet(const PairCase& c) {
    SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
    SetUp();
    OnlyBots({1, 2});
    Hold(1, {-3, 0, 5}, 90);  // facing +x
    Hold(2, {3, 0, 5}, -90);  // facing −x
    app.Frames(1);
    SetBall(Bot(1), c.a, 3 - c.a / 2 + 0.05f);
    SetBall(Bot(2), c.b, 3 - c.b / 2 + 0.05f);
    const Ref<GameObject> ballA = HeldBall(Bot(1));
    const Ref<GameObject> ballB = HeldBall(Bot(2));
    ASSERT_TRUE(app.RunUntil([&] { return !ballA && !ballB; }, 1));
    app.Frames(3);

    ASSERT_NE(HeldBall(Bot(1)), nullptr);  // both holders hold new balls
    ASSERT_NE(HeldBall(Bot(2)), nullptr);
    EXPECT_FLOAT_EQ(HeldBall(Bot(1))->transform().localScale().x, 0.3f);
    EXPECT_EQ(Stunned(1), c.aPushed);
    EXPECT_EQ(Stunned(2), c.bPushed);
    if (c.aPushed) {
        EXPECT_EQ(Ai(1).WhoShootedMe.get(), &Bot(2));
        EXPECT_LT(Bot(1).GetComponent<engine::Rigidbody>()->velocity().x, -3);  // along −x
    }
    if (c.bPushed) {
        EXPECT_EQ(Ai(2).WhoShootedMe.get(), &Bot(1));
        EXPECT_GT(Bot(2).GetComponent<engine::Rigidbody>()->velocity().x, 3);
    }
    if (!c.aPushed) {
        EXPECT_FALSE(Ai(1).WhoShootedMe);
    }
    if (!c.bPushed) {
        EXPECT_FALSE(Ai(2).WhoShootedMe);
    }
}

TEST_F(Balls, EveryMeetingBurstsBothAndOnlyAClearlyBiggerBallPushes) {
    const PairCase cases[] = {
        {1.0f, 1.19f, false, false},  // even: within 20 %
        {1.0f, 1.5f, true, false},    // bot 1 holds the smaller ball
        {1.5f, 1.0f, false, true},
    };
    for (const PairCase& c : cases) Meet(c);
}

// A ball pushes the other holder when it is more than 20 % bigger: half a percent either side of
// the line, from either bot's side.
TEST_F(Balls, TwentyPercentBiggerIsTheLineBetweenAnEvenMeetingAndAPush) {
    const PairCase cases[] = {
        {1.195f, 1.0f, false, false},
        {1.0f, 1.195f, false, false},
        {1.205f, 1.0f, false, true},
        {1.0f, 1.205f, true, false},
    };
    for (const PairCase& c : cases) Meet(c);
}

TEST_F(Balls, AHeldBallKnocksABotAwayAndStrikesAgain) {
    OnlyBots({1, 2});
    Hold(1, {-3, 0, 5}, 90);
    Hold(2, {0.5f, 0, 5}, 180);  // facing −z: pushed that way
    app.Frames(1);
    SetBall(Bot(1), 1.0f, 3.2f);  // reaches into bot 2
    const Ref<GameObject> ball = HeldBall(Bot(1));
    ASSERT_TRUE(app.RunUntil([&] { return static_cast<bool>(Ai(2).WhoShootedMe); }, 1));
    app.Frames(1);
    EXPECT_EQ(Ai(2).WhoShootedMe.get(), &Bot(1));
    EXPECT_TRUE(Stunned(2));
    const Vector3 v = Bot(2).GetComponent<engine::Rigidbody>()->velocity();
    EXPECT_LT(v.z, -3);  // 1200 × 1 × 1 N along its own forward: 8 m/s
    EXPECT_GT(v.y, 1);   // and 700 N up
    ASSERT_TRUE(ball);   // still held, ready for the next one
    EXPECT_EQ(ball->transform().parent(), &Bot(1).transform());
    EXPECT_FALSE(ball->GetComponent<SnowBallBehaviour>()->CollisionDone);

    // Bot 2 taken away and brought back into the ball: a second hit.
    auto* body = Bot(2).GetComponent<engine::Rigidbody>();
    Ai(2).WhoShootedMe = nullptr;
    body->setPosition({8, 0.1f, 5});
    body->setVelocity({0, 0, 0});
    app.Frames(3);
    body->setPosition({0.5f, 0.1f, 5});
    body->setVelocity({0, 0, 0});
    ASSERT_TRUE(app.RunUntil([&] { return static_cast<bool>(Ai(2).WhoShootedMe); }, 1));
    EXPECT_EQ(Ai(2).WhoShootedMe.get(), &Bot(1));
    EXPECT_TRUE(ball);
}

TEST_F(Balls, AShotBallStrikesOnceAndIsGone) {
    OnlyBots({1});
    Hold(1, {0, 0, -5}, 0);  // its back to the player, its own ball out of the way
    SetBall(Player(), 1.0f, 1.4f);
    const Ref<GameObject> shot = HeldBall(Player());
    // A short walk toward the bot on the stick, then the release shoots.
    app.input().QueuePointerDown({540, 380});
    app.Frames(1);
    app.input().QueuePointerMove({540, 510});
    app.Seconds(0.2f);
    app.input().QueuePointerUp({540, 510});
    app.Frames(1);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->transform().parent(), nullptr);
    const Vector3 angle = shot->GetComponent<SnowBallBehaviour>()->ShotAngle;
    EXPECT_NEAR(angle.z, 1, 1e-4f);
    ASSERT_NE(HeldBall(Player()), nullptr);  // the shooter holds a new one at once
    EXPECT_NE(HeldBall(Player()), shot.get());

    ASSERT_TRUE(app.RunUntil([&] { return !shot; }, 2));
    app.Frames(1);  // the push acts over the next step
    EXPECT_EQ(Ai(1).WhoShootedMe.get(), &Player());
    EXPECT_TRUE(Stunned(1));
    EXPECT_GT(Bot(1).GetComponent<engine::Rigidbody>()->velocity().y, 1);
}

TEST_F(Balls, ABallTooSmallIsNotShot) {
    SetBall(Player(), 0.4f, 1.0f);
    const Ref<GameObject> ball = HeldBall(Player());
    app.Tap({540, 380});
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->transform().parent(), &Player().transform());
    EXPECT_EQ(Movement().SnowBallChild.get(), ball.get());
}

}  // namespace
