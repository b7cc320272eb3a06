// 3D meshes through a perspective camera: flat-shaded by the sun, sorted far to near per
// triangle, back faces and what is behind the near plane cut away.
#include "DrawFixture.h"

#include "engine/render/MeshRenderer.h"
#include "engine/sdl/Drawer.h"
#include "engine/sdl/draw/SdlHandles.h"

#include <span>

using namespace engine;
using engine::draw::RendererPtr;
using engine::draw::SurfacePtr;

namespace {

// The front face of a box seen head on: ambient plus the sun's share on a face towards −z.
int FrontShade(float channel = 1) {
    const float sun = glm::dot(Vector3(0, 0, -1), glm::normalize(Vector3(0.35f, 0.8f, -0.5f)));
    return static_cast<int>(std::lround(channel * (0.45f + 0.55f * sun) * 255));
}

}  // namespace

class MeshDrawTest : public DrawTest {
protected:
    Camera& Perspective(Vector3 position, Vector3 euler = {0, 0, 0}) {
        GameObject& o = engine.CreateObject("Main Camera");
        o.transform().setPosition(position);
        o.transform().setRotation(math::Euler(euler));
        auto& camera = o.AddComponent<Camera>();
        camera.setBackgroundColor(Color::blue);
        return camera;
    }
    MeshRenderer& Mesh(PrimitiveType type, Vector3 position, Color color = Color::white,
                       Vector3 euler = {0, 0, 0}, Vector3 scale = {1, 1, 1}) {
        GameObject& o = engine.CreateObject("Mesh");
        o.transform().setPosition(position);
        o.transform().setRotation(math::Euler(euler));
        o.transform().setLocalScale(scale);
        auto& r = o.AddComponent<MeshRenderer>();
        r.setMesh(type);
        r.material().color = color;
        return r;
    }
};

TEST_F(MeshDrawTest, ABoxHeadOnCoversTheCentreInItsShadedColour) {
    Perspective({0, 0, -5});
    Mesh(PrimitiveType::Box, {0, 0, 0});
    Draw();
    const int shade = FrontShade();
    EXPECT_TRUE(Centre().Near({shade, shade, shade}, 2)) << Centre() << " vs " << shade;
    EXPECT_EQ(At(10, 10), kBlue);
}

TEST_F(MeshDrawTest, FacesTurnedDifferentlyFromTheSunGetDifferentShades) {
    Perspective({0, 0, -5});
    Mesh(PrimitiveType::Box, {0, 0, 0}, Color::white, {0, 45, 0});
    Draw();
    const Vector3 sun = glm::normalize(Vector3(0.35f, 0.8f, -0.5f));
    auto shade = [&](Vector3 normal) {
        const float s = 0.45f + 0.55f * std::max(0.0f, glm::dot(glm::normalize(normal), sun));
        const int v = static_cast<int>(std::lround(s * 255));
        return Rgb{v, v, v};
    };
    EXPECT_TRUE(At(490, 960).Near(shade({-1, 0, -1}), 2)) << At(490, 960);
    EXPECT_TRUE(At(590, 960).Near(shade({1, 0, -1}), 2)) << At(590, 960);
}

TEST_F(MeshDrawTest, EveryPrimitiveFacingTheCameraCoversTheCentre) {
    struct Case {
        PrimitiveType type;
        Vector3 euler, scale;
    };
    for (const Case& c :
         {Case{PrimitiveType::Box, {}, {1, 1, 1}}, Case{PrimitiveType::Sphere, {}, {1, 1, 1}},
          Case{PrimitiveType::Capsule, {}, {1, 1, 1}}, Case{PrimitiveType::Cylinder, {}, {1, 1, 1}},
          Case{PrimitiveType::Plane, {-90, 0, 0}, {0.1f, 1, 0.1f}},
          Case{PrimitiveType::Quad, {}, {1, 1, 1}}}) {
        Engine fresh;
        Camera::main();  // the fresh engine is the running one now
        GameObject& eye = fresh.CreateObject("Main Camera");
        eye.transform().setPosition({0, 0, -5});
        eye.AddComponent<Camera>().setBackgroundColor(Color::blue);
        GameObject& o = fresh.CreateObject("Mesh");
        o.transform().setRotation(math::Euler(c.euler));
        o.transform().setLocalScale(c.scale);
        auto& r = o.AddComponent<MeshRenderer>();
        r.setMesh(c.type);
        r.material().color = Color::red;
        screen.Render(fresh);
        const Rgb centre = Centre();
        EXPECT_GT(centre.r, 100) << static_cast<int>(c.type) << ": " << centre;
        EXPECT_EQ(centre.b, 0) << static_cast<int>(c.type);
        EXPECT_EQ(At(10, 10), kBlue) << static_cast<int>(c.type);
    }
}

TEST_F(MeshDrawTest, ATransparentMaterialBlendsWithWhatIsBehindIt) {
    Perspective({0, 0, -5});
    MeshRenderer& box = Mesh(PrimitiveType::Box, {0, 0, 0}, Color::red.WithAlpha(0.5f));
    box.material().transparent = true;
    Draw();
    EXPECT_TRUE(Centre().Near({FrontShade(0.5f), 0, 128}, 2)) << Centre();
}

TEST_F(MeshDrawTest, AnOpaqueMaterialIgnoresItsAlpha) {
    Perspective({0, 0, -5});
    Mesh(PrimitiveType::Box, {0, 0, 0}, Color::red.WithAlpha(0.5f));
    Draw();
    EXPECT_TRUE(Centre().Near({FrontShade(), 0, 0}, 2)) << Centre();
}

// The floor's middle is nearer the camera than the box, so drawing whole meshes far to near
// would paint the floor over the box; triangle by triangle, the box's front stays in front.
TEST_F(MeshDrawTest, ABoxStandingOnAFloorShowsInFrontOfTheFloorBehindIt) {
    Perspective({0, 3, -8}, {20, 0, 0});
    Mesh(PrimitiveType::Plane, {0, 0, 0}, Color::green);
    Mesh(PrimitiveType::Box, {0, 0.5f, 2}, Color::red);
    Draw();
    const Rgb box = At(540, 1113);  // the middle of the box's front face
    EXPECT_TRUE(box.Near({FrontShade(), 0, 0}, 3)) << box;
    EXPECT_GT(At(540, 700).g, 100) << "the floor in front of the box";
}

// The camera hovers over the middle of one floor cell: the cell reaches behind it, and
// dropping every triangle that crosses the near plane would leave a hole under the camera.
TEST_F(MeshDrawTest, AFloorReachingBehindTheCameraStillCoversTheBottomOfTheScreen) {
    Perspective({5, 1, 5}, {45, 0, 0});
    Mesh(PrimitiveType::Plane, {0, 0, 0}, Color::green, {}, {10, 1, 10});
    Draw();
    EXPECT_GT(At(540, 10).g, 100) << At(540, 10);
    EXPECT_EQ(At(540, 10).b, 0);
}

TEST_F(MeshDrawTest, TheInsideOfABoxIsNotDrawn) {
    Perspective({0, 0, 0});
    Mesh(PrimitiveType::Box, {0, 0, 0}, Color::red, {}, {10, 10, 10});
    Draw();
    EXPECT_EQ(Centre(), kBlue);
}

// A higher sorting order draws over a lower one whatever the depths: a quad nearer the camera
// but at a lower order stays under a box behind it (a floor under what stands on it).
TEST_F(MeshDrawTest, AMeshOfALowerSortingOrderIsNotSortedOverOneAbove) {
    Perspective({0, 0, -5});
    Mesh(PrimitiveType::Quad, {0, 0, -2}, Color::green, {}, {3, 3, 1}).setSortingOrder(-1);
    Mesh(PrimitiveType::Box, {0, 0, 0}, Color::red);
    Draw();
    EXPECT_TRUE(Centre().Near({FrontShade(), 0, 0}, 2)) << Centre();
}

// Emission is added to the shaded colour, channel by channel, neither tinted by the colour nor
// shaded by the sun, and a sum past full stays full rather than wrapping round.
TEST_F(MeshDrawTest, EmissionIsAddedAfterTheShading) {
    const float front = static_cast<float>(FrontShade()) / 255;
    auto byte = [](float v) { return static_cast<int>(std::lround(std::min(v, 1.0f) * 255)); };
    struct Case {
        Color color, emission;
        Rgb expected;
    };
    for (const Case& c :
         {Case{Color::red, {0, 0, 0.4f, 1}, {FrontShade(), 0, byte(0.4f)}},
          Case{Color::gray,
               {0.2f, 0.1f, 0, 1},
               {byte(0.5f * front + 0.2f), byte(0.5f * front + 0.1f), byte(0.5f * front)}},
          Case{Color::white, {0.5f, 0.5f, 0.5f, 0}, kWhite}}) {
        Engine fresh;
        Camera::main();  // the fresh engine is the running one now
        GameObject& eye = fresh.CreateObject("Main Camera");
        eye.transform().setPosition({0, 0, -5});
        eye.AddComponent<Camera>().setBackgroundColor(Color::blue);
        auto& r = fresh.CreateObject("Mesh").AddComponent<MeshRenderer>();
        r.material().color = c.color;
        r.material().emission = c.emission;
        screen.Render(fresh);
        EXPECT_TRUE(Centre().Near(c.expected, 2)) << Centre() << " vs " << c.expected;
    }
}

// A floor lifted to full white by its emission must still show its sides darker, so the drop
// at its edge reads: every face keeps its own shade under the same emission.
TEST_F(MeshDrawTest, AnEmissiveBoxKeepsItsFacesApart) {
    Perspective({0, 0, -5});
    MeshRenderer& box = Mesh(PrimitiveType::Box, {0, 0, 0}, Color::gray, {0, 45, 0});
    box.material().emission = {0.3f, 0.3f, 0.3f, 1};
    Draw();
    const Vector3 sun = glm::normalize(Vector3(0.35f, 0.8f, -0.5f));
    auto shade = [&](Vector3 normal) {
        const float lit = 0.45f + 0.55f * std::max(0.0f, glm::dot(glm::normalize(normal), sun));
        const int v = static_cast<int>(std::lround((0.5f * lit + 0.3f) * 255));
        return Rgb{v, v, v};
    };
    const Rgb left = At(490, 960), right = At(590, 960);
    EXPECT_TRUE(left.Near(shade({-1, 0, -1}), 2)) << left;
    EXPECT_TRUE(right.Near(shade({1, 0, -1}), 2)) << right;
    EXPECT_GT(std::abs(left.r - right.r), 20) << left << " and " << right;
}

// A ball is cut into fewer triangles the smaller it shows, and still covers its disc: the
// painted area matches the circle's within half a pixel round its rim (and the flats of the
// finest cut, 2 % of the area).
TEST_F(MeshDrawTest, ABallSmallOrLargePaintsTheAreaOfItsDisc) {
    for (float diameter : {0.1f, 0.4f, 1.5f, 5.0f}) {
        Engine fresh;
        Camera::main();  // the fresh engine is the running one now
        GameObject& eye = fresh.CreateObject("Main Camera");
        eye.transform().setPosition({0, 0, -10});
        auto& camera = eye.AddComponent<Camera>();
        camera.setOrthographic(true);
        camera.setOrthographicSize(5);
        camera.setBackgroundColor(Color::blue);
        GameObject& ball = fresh.CreateObject("Ball");
        ball.transform().setLocalScale(Vector3(diameter));
        ball.AddComponent<MeshRenderer>().setMesh(PrimitiveType::Sphere);
        screen.Render(fresh);
        int painted = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) painted += (screen.Pixel(x, y) & 0xff) != 0xff;
        // 960 output pixels show 10 units.
        const double radius = diameter / 2 * screen.height() / 10.0;
        const double ideal = math::kPi * radius * radius;
        EXPECT_NEAR(painted, ideal, 0.02 * ideal + math::kPi * radius) << "diameter " << diameter;
    }
}

// Back faces are dropped before anything is sorted or covered, so a face turned away never
// hides what is behind it, whichever way its transform mirrors it.
TEST_F(MeshDrawTest, AFaceTurnedAwayNeverHidesAFrontFaceBehindIt) {
    struct Case {
        Vector3 euler, scale;
        bool facing;  // towards the camera
    };
    for (const Case& c : {Case{{0, 180, 0}, {3, 3, 1}, false}, Case{{}, {-3, 3, 1}, true},
                          Case{{0, 180, 0}, {-3, 3, 1}, false}, Case{{}, {3, 3, 1}, true}}) {
        Engine fresh;
        Camera::main();  // the fresh engine is the running one now
        GameObject& eye = fresh.CreateObject("Main Camera");
        eye.transform().setPosition({0, 0, -5});
        eye.AddComponent<Camera>().setBackgroundColor(Color::blue);
        auto& box = fresh.CreateObject("Box").AddComponent<MeshRenderer>();
        box.material().color = Color::red;
        GameObject& o = fresh.CreateObject("Quad");
        o.transform().setPosition({0, 0, -2});
        o.transform().setRotation(math::Euler(c.euler));
        o.transform().setLocalScale(c.scale);
        auto& quad = o.AddComponent<MeshRenderer>();
        quad.setMesh(PrimitiveType::Quad);
        quad.material().color = Color::green;
        screen.Render(fresh);
        const Rgb centre = Centre();
        if (c.facing)
            EXPECT_GT(centre.g, 100) << centre;
        else
            EXPECT_TRUE(centre.Near({FrontShade(), 0, 0}, 2)) << centre;
    }
}

// Opaque faces are filled only where nothing nearer and opaque covers them; a see-through face
// between two opaque ones still shows the far one through it and is hidden by the near one.
TEST_F(MeshDrawTest, ASeeThroughFaceBetweenOpaqueOnesKeepsThePaintersOrder) {
    Perspective({0, 0, -6});
    Mesh(PrimitiveType::Box, {0, 0, 2}, Color::red, {}, {6, 6, 1});
    MeshRenderer& glass =
        Mesh(PrimitiveType::Quad, {0, 0, 0}, Color::blue.WithAlpha(0.5f), {}, {3, 3, 1});
    glass.material().transparent = true;
    Mesh(PrimitiveType::Box, {-0.6f, 0, -2}, Color::green, {}, {0.5f, 0.5f, 0.5f});
    Draw();
    const Rgb through = At(700, 960), hidden = At(291, 960), far = At(540, 1500);
    EXPECT_TRUE(through.Near({FrontShade(0.5f), 0, FrontShade(0.5f)}, 3)) << through;
    EXPECT_GT(hidden.g, 100) << hidden;
    EXPECT_EQ(hidden.r, 0) << hidden;
    EXPECT_TRUE(far.Near({FrontShade(), 0, 0}, 2)) << far;
}

// The top of a textured box seen from straight above by a camera turned a quarter about its
// view: on the screen an exact upright square with the picture turned. The software renderer
// would copy its two triangles as a plain rectangle and drop the turn (see TurnedSpriteTest).
TEST_F(MeshDrawTest, APictureOnAFaceTurnedAQuarterStaysTurned) {
    art::Register("test/halves", [] {
        art::Picture p = Solid(0xFFFF0000, 8, 8);  // red on the left, green on the right
        for (int y = 0; y < 8; ++y)
            for (int x = 4; x < 8; ++x) p.pixels[static_cast<size_t>(y * 8 + x)] = 0xFF00FF00;
        return p;
    });
    struct Case {
        float turn;
        bool redBelow;
    };
    for (const Case& c : {Case{90, true}, Case{-90, false}}) {
        Engine fresh;
        Camera::main();  // the fresh engine is the running one now
        GameObject& eye = fresh.CreateObject("Main Camera");
        eye.transform().setPosition({0, 10, 0});
        eye.transform().setRotation(math::Euler(90, c.turn, 0));
        auto& camera = eye.AddComponent<Camera>();
        camera.setOrthographic(true);
        camera.setOrthographicSize(5);
        camera.setBackgroundColor(Color::blue);
        GameObject& o = fresh.CreateObject("Box");
        o.transform().setLocalScale({4, 4, 4});
        o.AddComponent<MeshRenderer>().material().mainTexture = "test/halves";
        screen.Render(fresh);
        const Rgb below = At(540, 760), above = At(540, 1160);
        EXPECT_EQ(below.r > below.g, c.redBelow) << c.turn << ": " << below;
        EXPECT_EQ(above.r > above.g, !c.redBelow) << c.turn << ": " << above;
        // Left and right of the centre are the same half.
        EXPECT_EQ(At(340, 760), below) << c.turn;
        EXPECT_EQ(At(740, 760), below) << c.turn;
    }
}

// On the software renderer the meshes are written into the offscreen surface directly; drawn
// through SDL instead (a drawer given no surface), every pixel must come out the same: a floor
// under boxes, a see-through box over the floor, a textured ball partly hidden and a tinted,
// turned one in front of all.
TEST_F(MeshDrawTest, WrittenDirectlyAsSdlDrawsThem) {
    art::Register("test/ramp", [] {
        art::Picture p = Solid(0xFF000000, 32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                p.pixels[static_cast<size_t>(y * 32 + x)] =
                    0xFF000000u | static_cast<uint32_t>(x * 8) << 16 |
                    static_cast<uint32_t>(y * 8) << 8 | 0x80u;
        p.canvasWidth = p.canvasHeight = 64;  // painted at 540 × 960's scale: uploaded as it is
        return p;
    });
    Perspective({0, 3, -8}, {15, 0, 0});
    Mesh(PrimitiveType::Plane, {0, 0, 0}, Color::white, {}, {3, 1, 3});
    Mesh(PrimitiveType::Box, {-1.5f, 0.5f, 1}, Color::red, {0, 30, 0});
    MeshRenderer& glass =
        Mesh(PrimitiveType::Box, {1, 0.5f, 0}, Color::green.WithAlpha(0.4f), {0, -20, 0});
    glass.material().transparent = true;
    Mesh(PrimitiveType::Sphere, {-1, 0.7f, 2.5f}, Color::white, {}, {1.6f, 1.6f, 1.6f})
        .material()
        .mainTexture = "test/ramp";
    Mesh(PrimitiveType::Sphere, {0.5f, 1, -3}, Color(1, 0.9f, 0.8f), {20, 40, 0})
        .material()
        .mainTexture = "test/ramp";
    Draw();

    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, screen.width(), screen.height(), 32,
                                                      SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    {
        Drawer throughSdl(renderer.get());
        throughSdl.Draw(engine);
        SDL_RenderFlush(renderer.get());
    }
    const std::span<const uint32_t> direct = screen.Pixels();
    const auto* sdl = static_cast<const uint32_t*>(surface->pixels);
    int differ = 0;
    for (size_t i = 0; i < direct.size(); ++i) differ += direct[i] != sdl[i];
    EXPECT_EQ(differ, 0);
}
