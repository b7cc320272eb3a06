/*
 * Feeds presses, moves and releases to a joystick and reads its axes and the place of its handle.
 * Offsets from the centre are divided by the radius and held to length 1, and a release brings
 * both back to the middle. A stick follows the pointer that pressed it, or one given to
 * BeginWithPointer.
 */
#include "UiFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/Joystick.h"

using namespace engine;

namespace {
constexpr Vector2 kStick{300, 400};
}

class JoystickTest : public UiTest {
protected:
    JoystickTest() {
        GameObject& o = Box("Joystick", kStick, {300, 300});
        stick = &o.AddComponent<Joystick>();
        // The radius scales the axes, so an offset of 50 pixels reads 0.5; the box itself reaches
        // 150 from the centre.
        stick->setRadius(100);
        GameObject& knob = Box(o, "Knob", kStick, {60, 60});
        stick->handle = &RectTransform::Of(knob);
    }
    Joystick* stick = nullptr;
};

TEST_F(JoystickTest, ThePressingPointerDrivesTheStickWithinTheUnitCircle) {
    input.QueuePointerDown(kStick + Vector2(50, 0));
    Frame();
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(stick->Vertical(), 0);
    EXPECT_EQ(stick->handle->transform().position(), Vector3(kStick + Vector2(50, 0), 0));

    input.QueuePointerMove(kStick + Vector2(0, -30));  // small values count: no dead zone
    Frame();
    EXPECT_FLOAT_EQ(stick->Vertical(), -0.3f);

    // (300, 400) is 500 long and is scaled to (0.6, 0.8); clamping each axis by itself would give
    // (1, 1) and lose the direction.
    input.QueuePointerMove(kStick + Vector2(300, 400));  // far out, still held
    Frame();
    EXPECT_NEAR(stick->Horizontal(), 0.6f, 1e-5f);
    EXPECT_NEAR(stick->Vertical(), 0.8f, 1e-5f);
    EXPECT_NEAR(glm::length(stick->Direction()), 1, 1e-5f);

    input.QueuePointerUp(kStick + Vector2(300, 400));
    Frame();
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    EXPECT_EQ(stick->handle->transform().position(), Vector3(kStick, 0));
}

TEST_F(JoystickTest, APressThatStartedElsewhereDoesNotDriveIt) {
    input.QueuePointerDown({900, 1500});
    Frame();
    input.QueuePointerMove(kStick + Vector2(50, 0));
    Frame();
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
}

TEST_F(UiTest, AStickMadeUnderAFingerFollowsThatPressOnly) {
    const Vector2 down{700, 500};
    input.QueuePointerDown(down);
    Frame();
    GameObject& o = Box("Joystick", down, {200, 200});
    Joystick& stick = o.AddComponent<Joystick>();
    // The finger went down before the stick existed, so this call ties the stick to pointer 0,
    // which must still be down.
    stick.BeginWithPointer(0);
    input.QueuePointerMove(down + Vector2(-100, 0));
    Frame();
    EXPECT_FLOAT_EQ(stick.Horizontal(), -1);

    input.QueuePointerUp(down + Vector2(-100, 0));
    Frame();
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0);
    input.QueuePointerDown({100, 100});  // a new press of the same finger, away from the stick
    Frame();
    EXPECT_FALSE(stick.isHeld());

    log::Capture capture;
    stick.BeginWithPointer(3);
    EXPECT_TRUE(capture.Contains("not down"));
}
