// The arenas run one physics step a frame: what moves in the step (the player, the camera)
// moves on every frame, and the per-step pushes of the rules give the speeds they gave at 50
// steps a second.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Rigidbody.h"
#include "games/snowball/ArenaContent.h"
#include "games/snowball/KCameraFollow.h"
#include "games/snowball/SnowBallBehaviour.h"
#include "tests/games/snowball/round/RoundFixture.h"

#include <glm/geometric.hpp>

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

class Step : public RoundFixture {};

TEST_F(Step, ThePlayerAndTheCameraMoveOnEveryFrameAndTheNameScreenGetsTheEnginesStepBack) {
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), arena::kFixedStep);
    OnlyBots({});
    KCameraFollow* camera = app.engine().FindObjectOfType<KCameraFollow>();
    ASSERT_NE(camera, nullptr);
    // Full stick toward +z.
    app.input().QueuePointerDown({540, 380});
    app.Frames(1);
    app.input().QueuePointerMove({540, 510});
    app.Frames(2);
    float player = Player().transform().position().z;
    float view = camera->transform().position().z;
    for (int frame = 0; frame < 30; ++frame) {
        app.Frames(1);
        const float nowPlayer = Player().transform().position().z;
        const float nowView = camera->transform().position().z;
        EXPECT_NEAR(nowPlayer - player, arena::kPlayerSpeed / 60, 0.01f) << "frame " << frame;
        EXPECT_GT(nowView, view) << "frame " << frame;
        player = nowPlayer;
        view = nowView;
    }
    app.input().QueuePointerUp({540, 510});
    app.Frames(1);

    app.Load("EnterName");
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), app.engine().config().fixedDeltaTime);
}

TEST_F(Step, AShotLeavesAtSixteenMetresASecond) {
    OnlyBots({});
    SetBall(Player(), 1.0f, 1.4f);
    const Ref<GameObject> shot = HeldBall(Player());
    app.Tap({540, 380});  // the release shoots
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->transform().parent(), nullptr);
    app.Frames(1);  // the force acts over the next step
    const Vector3 angle = shot->GetComponent<SnowBallBehaviour>()->ShotAngle;
    const float along = glm::dot(shot->GetComponent<engine::Rigidbody>()->velocity(), angle);
    EXPECT_NEAR(along, 800 * arena::kFixedStep / arena::kBallMass, 0.3f);
    EXPECT_NEAR(along, 16, 0.3f);
}

TEST_F(Step, APlainTapShootsTheWayThePlayerFaces) {
    OnlyBots({});
    app.Frames(30);  // settled on the floor
    const Vector3 facing = Player().transform().forward();
    SetBall(Player(), 1.0f, 1.4f);
    const Ref<GameObject> shot = HeldBall(Player());
    app.Tap({540, 380});  // at the stick's rest point: no steering
    ASSERT_TRUE(shot);
    EXPECT_GT(glm::dot(Player().transform().forward(), facing), 0.999f);
    EXPECT_GT(glm::dot(shot->GetComponent<SnowBallBehaviour>()->ShotAngle, facing), 0.999f);
}

}  // namespace
