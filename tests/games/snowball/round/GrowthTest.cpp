// Growth: a held ball grows only while its holder moves; knock-outs grow the character that
// gets the credit, and the camera backs off as the player grows.
#include "engine/core/Engine.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "games/snowball/AIBehaviour.h"
#include "games/snowball/KCameraFollow.h"
#include "games/snowball/KGlobal.h"
#include "games/snowball/OurPlayerMovement.h"
#include "tests/games/snowball/round/RoundFixture.h"

#include <cmath>

namespace {

using engine::GameObject;

class Growth : public RoundFixture {};

struct MoveCase {
    bool player;
    float speed;  // m/s the holder moves at
    bool grows;
};

TEST_F(Growth, AHeldBallGrowsOnlyWhileItsHolderMovesFastEnough) {
    const MoveCase cases[] = {
        {true, 0, false},   {true, 0.8f, false},  // the player's threshold is 1 m/s
        {true, 6.5f, true}, {false, 0, false},   {false, 0.8f, true},  // a bot's is 0.5 m/s
        {false, 4, true},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.player ? "player at " : "bot at ") << c.speed);
        SetUp();
        // The holder alone on the arena, so no hit speeds it up.
        OnlyBots(c.player ? std::initializer_list<int>{} : std::initializer_list<int>{1});
        if (!c.player) Player().SetActive(false);
        GameObject& holder = c.player ? Player() : Bot(1);
        if (c.player) {
            // The stick, pushed up by the share of its radius that gives the speed.
            const float push = 130 * c.speed / Movement().Speed;
            app.input().QueuePointerDown({540, 380});
            app.Frames(1);
            app.input().QueuePointerMove({540, 380 + push});
        } else if (c.speed == 0) {
            Hold(1, Bot(1).transform().position(), 0);
        } else {
            Ai(1).wanderSpeed = c.speed;
        }
        app.Seconds(0.5f);
        const float before = HeldBall(holder)->transform().localScale().x;
        app.Seconds(1);
        const float after = HeldBall(holder)->transform().localScale().x;
        if (c.grows)
            EXPECT_GT(after, before * 1.05f);
        else
            EXPECT_FLOAT_EQ(after, before);
        if (c.player) app.input().QueuePointerUp({540, 380 + 130 * c.speed / 6.5f});
    }
}

TEST_F(Growth, ThePlayerGrowsByHalfThreeTimesThenByATenthAndTheCameraBacksOff) {
    GameObject& camera = *app.Find("Main Camera");
    const float heightBefore = camera.transform().position().y;
    const float expected[] = {1.5f, 2.25f, 3.375f, 3.7125f};
    for (int k = 1; k <= 4; ++k) {
        Ai(k).WhoShootedMe = &Player();
        Drop(Bot(k));
        app.Frames(1);
        EXPECT_EQ(KGlobal::PlayerKillsNumber, k);
        EXPECT_EQ(KGlobal::addnum, k);
        EXPECT_TRUE(Movement().sizeUp->activeSelf());
        app.Seconds(0.5f);
        EXPECT_NEAR(Player().transform().localScale().x, expected[k - 1], 1e-3f) << k;
        EXPECT_NEAR(KCameraFollow::newyoffset, 18 * std::pow(1.1f, static_cast<float>(k)), 1e-3f);
        EXPECT_NEAR(KCameraFollow::newzoffset, -20 * std::pow(1.1f, static_cast<float>(k)), 1e-3f);
    }
    EXPECT_EQ(KGlobal::addnum1, 0);  // no bot grew
    app.Seconds(2);
    EXPECT_FALSE(Movement().sizeUp->activeSelf());
    auto* follow = camera.GetComponent<KCameraFollow>();
    EXPECT_NEAR(follow->Yoffset, KCameraFollow::newyoffset, 0.05f);
    EXPECT_GT(camera.transform().position().y, heightBefore + 5);
}

}  // namespace
