// The two movers the arena does not place: the straight runner and the drag steering.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "games/minibot/CharacterBehaviour.h"
#include "games/minibot/LPlayerMovement.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A floor seen from straight above, a runner turned 90° (facing +x) and a drag-steered mover
// facing +z.
void BuildField(engine::Scene& scene) {
    scene.setFixedDeltaTime(1.0f / 60);
    engine::GameObject& eye = scene.Create("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, 40, 0});
    eye.transform().setRotation(engine::math::Euler(90, 0, 0));
    eye.AddComponent<engine::Camera>();
    engine::GameObject& floor = scene.Create("Floor");
    floor.transform().setPosition({0, -1, 0});
    floor.AddComponent<engine::BoxCollider>().setSize({200, 2, 200});

    engine::GameObject& runner = scene.Create("Runner");
    runner.transform().setPosition({0, 0.5f, 0});
    runner.transform().setRotation(engine::math::Euler(0, 90, 0));
    auto& body = runner.AddComponent<engine::Rigidbody>();
    body.setUseGravity(false);
    body.setConstraints(engine::RigidbodyConstraints::FreezeRotation);
    runner.AddComponent<CharacterBehaviour>().MovingSpeed = 6;

    scene.Create("Dragged").AddComponent<LPlayerMovement>();
}

engine::testing::Headless::Options Field() {
    engine::testing::Headless::Options o;
    o.registerScenes = [](engine::Engine& e) { e.RegisterScene("Field", BuildField); };
    return o;
}

TEST(Movers, TheRunnerGoesAlongItsFacingAtItsSpeedWithNoHeight) {
    engine::testing::Headless app(Field());
    app.Load("Field");
    app.Seconds(1);
    const engine::Vector3 v = app.Find("Runner")->GetComponent<engine::Rigidbody>()->velocity();
    EXPECT_NEAR(v.x, 6, 1e-3f);
    EXPECT_NEAR(v.y, 0, 1e-3f);
    EXPECT_NEAR(v.z, 0, 1e-3f);
}

TEST(Movers, TheDraggedMoverWalksForwardAndTurnsAlongTheDragKeepingItsAngle) {
    engine::testing::Headless app(Field());
    app.Load("Field");
    engine::Transform& mover = app.Find("Dragged")->transform();
    app.Seconds(1);
    EXPECT_NEAR(mover.position().z, 5, 0.1f);  // 5 m/s straight ahead (+z)
    // A press straight ahead of it (+z on the ground) keeps the heading: the angle is 0.
    app.input().QueuePointerDown({540, 1400});
    app.Frames(1);
    // Dragging towards +x turns it to +x.
    app.input().QueuePointerMove({900, 1400});
    app.Frames(1);
    const engine::Vector3 f = mover.forward();
    EXPECT_NEAR(f.x, 1, 0.05f);
    EXPECT_NEAR(f.z, 0, 0.05f);
    app.input().QueuePointerUp({900, 1400});
    app.Frames(1);
    // Now heading +x: a press up the screen (+z of it) lies 90° to its left, so the heading is
    // kept 90° to the right of the drag: dragging to +x heads it to -z.
    app.input().QueuePointerDown({540, 1700});
    app.Frames(1);
    app.input().QueuePointerMove({800, 1700});
    app.Frames(1);
    const engine::Vector3 g = mover.forward();
    EXPECT_NEAR(g.x, 0, 0.1f);
    EXPECT_NEAR(g.z, -1, 0.1f);
}

}  // namespace
