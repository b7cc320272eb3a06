/*
 * Checks Camera's conversions between world, viewport and screen, its rays, its refusal of bad
 * settings and the choice of the main and listed cameras. The expected numbers assume a screen of
 * 1080 × 1920 pixels with its origin at the bottom left, and a helper camera at z = -10 looking
 * along +z. The z of a screen point is the distance in front of the camera, not a pixel value, and
 * it must be passed back for a point to return to its place in the world.
 */
#include "RenderTestSupport.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The same tolerance serves pixels and world units, so pixel results are held to a thousandth of a
// pixel.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

TEST(Camera, OrthographicCameraShowsTheWorldAroundItsCentre) {
    Engine engine;
    Camera& camera = MakeOrthoCamera(engine, 5);
    // Size 5 is half the visible height; times the aspect of 0.5625 it gives a half width of
    // 2.8125.
    const float halfWidth = 5 * 1080.0f / 1920.0f;
    EXPECT_FLOAT_EQ(camera.aspect(), 1080.0f / 1920.0f);
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {540, 960, 10});
    // y = 5 is the top edge, and z = 3 adds only to the distance (10 + 3 = 13): without
    // perspective, depth does not move the picture.
    ExpectNear(camera.WorldToScreenPoint({0, 5, 3}), {540, 1920, 13});
    ExpectNear(camera.WorldToScreenPoint({-halfWidth, -5, 0}), {0, 0, 10});
    ExpectNear(camera.ScreenToWorldPoint({1080, 1920, 10}), {halfWidth, 5, 0});
}

TEST(Camera, PerspectiveCameraProjectsAlongItsFrustum) {
    Engine engine;
    auto& camera = engine.CreateObject("cam").AddComponent<Camera>();
    camera.setFieldOfView(90);  // the half height equals the depth
    const float aspect = 1080.0f / 1920.0f;
    ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {540, 960, 10});
    ExpectNear(camera.WorldToScreenPoint({0, 10, 10}), {540, 1920, 10});
    // At distance 20 the half height is 20 and the half width 20 × aspect, so this point lies on
    // the right edge.
    ExpectNear(camera.WorldToScreenPoint({20 * aspect, 0, 20}), {1080, 960, 20});
    // Callers can tell a point behind the camera by the negative z.
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -5}).z, 0) << "behind the camera";
}

// Cameras placed, turned and given viewports as the games do; both projections on the same
// camera, switched at run time.
TEST(Camera, ScreenAndViewportPointsRoundTripThroughTheWorld) {
    struct Pose {
        Vector3 position;
        Vector3 euler;
        ViewRect rect;
    };
    // The second pose turns about three axes at once, so a wrong order of rotations shows; the
    // third draws into part of the screen, so an ignored viewport shows.
    const Pose poses[] = {
        {{0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
        {{3, -2, -7}, {10, 35, 20}, {0, 0, 1, 1}},
        {{0, 12, -15}, {40, 0, 0}, {0.25f, 0.5f, 0.5f, 0.5f}},
    };
    const Vector3 points[] = {{0, 0, 0}, {1.5f, -2, 3}, {-4, 3, 8}};
    Engine engine;
    auto& camera = engine.CreateObject("cam").AddComponent<Camera>();
    for (bool ortho : {true, false}) {
        // Switched on the existing camera, so anything kept from the other projection would spoil
        // this half.
        camera.setOrthographic(ortho);
        for (const Pose& pose : poses) {
            camera.transform().setPosition(pose.position);
            camera.transform().setEulerAngles(pose.euler);
            camera.setRect(pose.rect);
            for (const Vector3& p : points) {
                SCOPED_TRACE(testing::Message() << (ortho ? "ortho" : "perspective") << " point "
                                                << p.x << "," << p.y << "," << p.z);
                Vector3 screen = camera.WorldToScreenPoint(p);
                ExpectNear(camera.ScreenToWorldPoint(screen), p);
                ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(p)), p);
                // The matrices tell the same story as the direct maths.
                glm::vec4 clip = camera.worldToClipMatrix() * glm::vec4(p, 1);
                Vector3 viewport = camera.WorldToViewportPoint(p);
                // Dividing by w gives -1 to 1 across the view, and (v + 1) / 2 maps that to the
                // viewport's 0 to 1.
                EXPECT_NEAR((clip.x / clip.w + 1) / 2, viewport.x, 1e-4f);
                EXPECT_NEAR((clip.y / clip.w + 1) / 2, viewport.y, 1e-4f);
                // Camera space looks down its negative z axis, so the sign is turned to get the
                // distance.
                EXPECT_NEAR(-(camera.worldToCameraMatrix() * glm::vec4(p, 1)).z, screen.z, 1e-3f);
                // A ray through the point's pixel passes through the point.
                Ray ray = camera.ScreenPointToRay(screen);
                Vector3 toPoint = p - ray.origin;
                // The dot product is the distance along the ray to the spot nearest the point,
                // given a direction of length 1. That spot is the point itself only if the ray
                // passes through it.
                ExpectNear(ray.GetPoint(glm::dot(toPoint, ray.direction)), p);
            }
        }
    }
}

TEST(Camera, ViewportRectPlacesTheViewOnPartOfTheScreen) {
    Engine engine;
    Camera& camera = MakeOrthoCamera(engine, 5);
    camera.setRect({0.5f, 0, 0.5f, 0.5f});
    // Half the width starting at the middle, and the lower half of the height. The aspect follows
    // this part, not the full screen, and the world's centre lands in its middle: 540 + 270 = 810
    // and 480.
    EXPECT_EQ(camera.pixelRect(), (ViewRect{540, 0, 540, 960}));
    EXPECT_FLOAT_EQ(camera.aspect(), 540.0f / 960.0f);
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {810, 480, 10});
    ExpectNear(camera.WorldToScreenPoint({0, 5, 0}), {810, 960, 10});
    // The pixel (540, 960) is the top-left corner of this view, so it becomes (0, 1); z passes
    // through unchanged.
    ExpectNear(camera.ScreenToViewportPoint({540, 960, 1}), {0, 1, 1});
}

TEST(Camera, OrthographicRaysRunParallelFromTheNearPlane) {
    Engine engine;
    Camera& camera = MakeOrthoCamera(engine, 5);
    // The view is 10 units high on 1920 pixels. 192 to the right is x = 1, and 384 down is y = -2.
    Ray ray = camera.ScreenPointToRay(Vector2(540 + 192, 960 - 384));  // 192 px per world unit
    ExpectNear(ray.origin, {1, -2, -10 + camera.nearClipPlane()});
    ExpectNear(ray.direction, {0, 0, 1});
}

TEST(Camera, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
    Engine engine;
    EXPECT_EQ(Camera::main(), nullptr);
    engine.CreateObject("untagged").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& inactive = MakeOrthoCamera(engine, 5, "inactive");
    // This camera and the disabled one are older than "first", so each would win if its state were
    // ignored.
    inactive.gameObject().SetActive(false);
    Camera& disabled = MakeOrthoCamera(engine, 5, "disabled");
    disabled.setEnabled(false);
    Camera& first = MakeOrthoCamera(engine, 5, "first");
    MakeOrthoCamera(engine, 5, "second");
    EXPECT_EQ(Camera::main(), &first);
    engine.DestroyImmediate(first.gameObject());
    // The destroyed camera must be gone from the choice at once, without a frame running.
    EXPECT_EQ(Camera::main()->name(), "second");
}

TEST(Camera, AllCamerasComeByDepthThenCreation) {
    Engine engine;
    auto make = [&](const char* name, float depth) -> Camera& {
        auto& c = engine.CreateObject(name).AddComponent<Camera>();
        c.setDepth(depth);
        return c;
    };
    make("ui", 10);
    make("a", 0);
    // Its depth is the lowest, so it would lead the list if disabled cameras were included.
    make("off", -5).setEnabled(false);
    make("back", -1);
    make("b", 0);
    std::vector<std::string> names;
    for (Camera* c : Camera::allCameras()) names.push_back(c->name());
    // "a" and "b" share depth 0 and keep their order of creation.
    EXPECT_EQ(names, (std::vector<std::string>{"back", "a", "b", "ui"}));
}

TEST(Camera, OutOfRangeSettingsAreRefusedWithALogLine) {
    Engine engine;
    log::Capture capture;
    auto& camera = engine.CreateObject("cam").AddComponent<Camera>();
    camera.setOrthographicSize(0);
    camera.setFieldOfView(180);
    // The far plane is at 1000 and the near one at 0.3, so each of these two values would put the
    // planes in the wrong order.
    camera.setNearClipPlane(2000);
    camera.setFarClipPlane(0.1f);
    camera.setRect({0, 0, 0, 1});
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 5);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 60);
    EXPECT_FLOAT_EQ(camera.nearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(camera.farClipPlane(), 1000);
    // Each refused set leaves the previous value, here the default; the empty width leaves the
    // whole rectangle untouched, not just one part of it.
    EXPECT_EQ(camera.rect(), ViewRect{});
    EXPECT_EQ(capture.lines().size(), 5u);
    EXPECT_TRUE(capture.Contains("orthographicSize must be > 0"));
}
