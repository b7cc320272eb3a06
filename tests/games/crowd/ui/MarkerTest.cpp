// The markers, the follow camera and the see-through buildings: where a marker goes for a leader
// on screen, off each edge and behind the camera; the camera's pull-back; the fade of the
// building in the camera's way and its own colour back; the animator told again when seen.
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Animator.h"
#include "engine/render/DebugLines.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "games/crowd/AnimationController.h"
#include "games/crowd/ClearViewer.h"
#include "games/crowd/Follower.h"
#include "games/crowd/GameManager.h"
#include "games/crowd/LocationIndicator.h"
#include "games/crowd/OnScreenObjsCount.h"
#include "games/crowd/camFollower.h"
#include "tests/games/crowd/CrowdFixture.h"

#include <cmath>

namespace {

using engine::Vector3;
using MarkerTest = CrowdFixture;

TEST(CrowdMarkerPlace, OnScreenOverTheLeaderElseAtTheEdgeFacingIt) {
    LocationIndicator place;  // the defaults: offset 1, (0, 100, 0) and (0, 100, 0)
    const engine::Vector2 screen{1080, 1920};
    struct Case {
        const char* name;
        Vector3 p;
        bool onScreen;
        engine::Vector2 at;  // where the fixed part goes
        float degrees;
    };
    const Case cases[] = {
        {"on screen", {540, 900, 20}, true, {540, 1000}, 180},
        {"off the right", {3000, 960, 20}, false, {1080, 960}, -90},
        {"off the left", {-2000, 960, 20}, false, {0, 960}, 90},
        {"above", {540, 5000, 20}, false, {540, 1920}, 0},
        {"below", {540, -3000, 20}, false, {540, 0}, -180},
        {"straight ahead past the far plane", {540, 960, 500}, false, {1080, 960}, -90},
    };
    for (const Case& c : cases) {
        const LocationIndicator::Placement got = place.Place(c.p, screen, 0.3f, 300);
        EXPECT_EQ(got.onScreen, c.onScreen) << c.name;
        EXPECT_NEAR(got.stational.x, c.at.x, 1) << c.name;
        EXPECT_NEAR(got.stational.y, c.at.y, 1) << c.name;
        EXPECT_NEAR(std::remainder(got.arrowDegrees - c.degrees, 360.0f), 0, 0.5f) << c.name;
    }
    // Behind the camera the projection is mirrored: a point behind and to the left shows at
    // the right edge, never on the screen.
    const auto behind = place.Place({200, 960, -5}, screen, 0.3f, 300);
    EXPECT_FALSE(behind.onScreen);
    EXPECT_NEAR(behind.stational.x, 1080, 1);
}

TEST_F(MarkerTest, AFarLeadersMarkerSitsOnTheEdgeWithItsArrowTurnedAtIt) {
    Play();
    auto& agent = *LeaderOf(3).GetComponent<engine::NavMeshAgent>();
    agent.Warp({64, 0, 64});  // the ring road's far corner, up and to the right
    agent.setSpeed(0);
    app.Frames(3);
    engine::GameObject& marker = *app.FindPath("Indicators/Indicator 3");
    auto& place = *marker.GetComponent<LocationIndicator>();
    EXPECT_FALSE(place.isOnScreen);
    const Vector3 fixed = place.UiStational->position();
    EXPECT_TRUE(std::abs(fixed.x - 540) > 400 || std::abs(fixed.y - 960) > 700) << fixed.x;
    auto& arrow = engine::RectTransform::Of(place.UiRotational->gameObject());
    const float turn = arrow.ScreenAngle();
    EXPECT_GT(turn, -90);  // up and to the right: between straight up (0) and right (-90)
    EXPECT_LT(turn, 0);
    // The turned arrow is drawn and hit where it points: beyond its pivot towards the leader.
    const engine::Vector2 pivot = arrow.ScreenPivot();
    const float a = turn * engine::math::kDeg2Rad;
    const engine::Vector2 tip = pivot + 70.0f * engine::Vector2(-std::sin(a), std::cos(a));
    EXPECT_TRUE(arrow.ContainsScreenPoint(tip));
    EXPECT_FALSE(arrow.ContainsScreenPoint(pivot - (tip - pivot)));
    // The player's own marker is over the player, its arrow pointing down at it.
    auto& own = *app.FindPath("Indicators/Indicator 0")->GetComponent<LocationIndicator>();
    EXPECT_TRUE(own.isOnScreen);
    const float down = engine::RectTransform::Of(own.UiRotational->gameObject()).ScreenAngle();
    EXPECT_NEAR(std::remainder(down - 180, 360.0f), 0, 0.5f);
}

TEST_F(MarkerTest, TheCameraPullsBackWithTheObjectsInView) {
    auto& cam = *app.Find("Main Camera")->GetComponent<camFollower>();
    EXPECT_FLOAT_EQ(cam.Distance(0), cam.remapDistance.x);
    EXPECT_FLOAT_EQ(cam.Distance(50), (cam.remapDistance.x + cam.remapDistance.y) / 2);
    EXPECT_FLOAT_EQ(cam.Distance(100), cam.remapDistance.y);
    EXPECT_FLOAT_EQ(cam.Distance(400), cam.remapDistance.y);
    app.Seconds(0.5f);
    const Vector3 player = Player().transform().position();
    const float near = cam.transform().position().y - player.y;
    EXPECT_NEAR(near, cam.Distance(OnScreenObjsCount::ObjectCount), 0.5f);
    OnScreenObjsCount::ObjectCount = 100;
    cam.Update();  // one frame's pull before the visibility pass counts again
    app.Frames(1);
    EXPECT_GT(cam.transform().position().y - player.y, near);
    EXPECT_NEAR(cam.transform().position().z - player.z,
                -1.5f * (cam.transform().position().y - player.y), 0.5f);
}

TEST_F(MarkerTest, TheBuildingInTheCamerasWayFadesAndGetsItsOwnColourBack) {
    engine::GameObject& camera = *app.Find("Main Camera");
    camera.GetComponent<camFollower>()->setEnabled(false);
    auto& viewer = *camera.GetComponent<ClearViewer>();
    std::vector<engine::GameObject*> houses = engine::FindGameObjectsWithTag("buildings");
    ASSERT_GE(houses.size(), 2u);
    // In front of each building's south face, looking north at it from street level.
    auto lookAt = [&](engine::GameObject& house) {
        const engine::Bounds box = house.GetComponentInChildren<engine::MeshRenderer>()->bounds();
        camera.transform().setPosition({box.center.x, 2, box.min().z - 2.5f});
        camera.transform().setRotation(engine::math::Euler(0, 0, 0));
        app.Frames(2);
    };
    auto wallOf = [](engine::GameObject& house) {
        return house.GetComponentInChildren<engine::MeshRenderer>();
    };
    const engine::Color firstColour = wallOf(*houses[0])->material().color;
    lookAt(*houses[0]);
    EXPECT_EQ(viewer.faded(), houses[0]);
    for (auto* piece : houses[0]->GetComponentsInChildren<engine::MeshRenderer>()) {
        EXPECT_NEAR(piece->material().color.a, ClearViewer::kFadedAlpha, 1e-6f);
        EXPECT_TRUE(piece->material().transparent);
    }
    EXPECT_FALSE(engine::DebugLines::Lines().empty());  // the yellow ray
    lookAt(*houses[1]);
    EXPECT_EQ(viewer.faded(), houses[1]);
    EXPECT_EQ(wallOf(*houses[0])->material().color, firstColour);
    EXPECT_FALSE(wallOf(*houses[0])->material().transparent);
    // Turned round and up at the sky: nothing is met, and the last one is restored too.
    camera.transform().setRotation(engine::math::Euler(-80, 180, 0));
    app.Frames(2);
    EXPECT_EQ(viewer.faded(), nullptr);
    EXPECT_FALSE(wallOf(*houses[1])->material().transparent);
    EXPECT_EQ(wallOf(*houses[1])->material().color.a, 1);
}

TEST_F(MarkerTest, AFollowerSeenAgainIsToldItsStateOnceMore) {
    Play();
    Quiet();
    Follower& f = Make(Player().transform().position() + Vector3(3, 0, 0));
    auto& animator = *f.GetComponent<engine::Animator>();
    auto& states = *f.GetComponent<AnimationController>();
    f.OnBecameInvisible();
    EXPECT_FALSE(animator.enabled());
    states.currentAnimState = 2;  // told to run while unseen
    app.Frames(2);
    f.OnBecameVisible();  // enabling starts the animator over in its default state
    app.Frames(2);
    EXPECT_TRUE(animator.IsInState("Run"));
}

}  // namespace
