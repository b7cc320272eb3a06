// Cameras, sprites, trails and particles as they land in the pixels.
#include "DrawFixture.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

TEST_F(DrawTest, ACameraBackgroundFillsTheScreen) {
    OrthoCamera(Color::Hex(0x336699));
    Draw();
    // The first and last pixel of the 1080 × 1920 screen are probed too, so a background that
    // stops a pixel short of an edge fails.
    for (Vector2 p : {Vector2{0, 0}, Vector2{1079, 1919}, Vector2{540, 960}, Vector2{0, 1919}})
        EXPECT_EQ(At(p), (Rgb{0x33, 0x66, 0x99})) << p.x << ", " << p.y;
}

// The sprite covers the centre as soon as a camera looks at it, so black here comes from the
// missing camera and not from an empty scene.
TEST_F(DrawTest, WithoutACameraTheScreenIsBlack) {
    Sprite("test/red", {0, 0, 0});
    Draw();
    EXPECT_EQ(Centre(), kBlack);
}

TEST_F(DrawTest, AScreenOfAnotherShapeIsLetterboxedWithBlackBars) {
    Offscreen wide(720, 960);  // wider than 9:16: bars left and right, 90 pixels each
    OrthoCamera(Color::white);
    wide.Render(engine);
    // The alpha byte is masked off, so only the colour is compared. At 9:16 a height of 960 leaves
    // a picture 540 wide, from x 90 to 630; the probes at 95 and 625 lie five pixels inside its
    // edges.
    auto rgb = [&](int x, int y) { return wide.Pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(rgb(45, 480), 0u);
    EXPECT_EQ(rgb(675, 480), 0u);
    EXPECT_EQ(rgb(95, 480), 0xFFFFFFu);
    EXPECT_EQ(rgb(360, 480), 0xFFFFFFu);
    EXPECT_EQ(rgb(625, 480), 0xFFFFFFu);
}

struct ClearCase {
    const char* name;
    CameraClearFlags flags;
    Rgb left, right;  // either side of the front camera's viewport edge
};
class ClearFlagsTest : public DrawTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearFlagsTest, ASecondCameraClearsOnlyItsViewportAndOnlyWhenItsFlagsSaySo) {
    OrthoCamera(Color::blue, "Back");
    Camera& front = OrthoCamera(Color::red, "Front");
    // The greater depth draws the red camera after the blue one. The other way round, blue's
    // full-screen clear would cover the red half and the SolidColor case would read blue on both
    // sides.
    front.setDepth(1);
    front.setRect({0, 0, 0.5f, 1});
    front.setClearFlags(GetParam().flags);
    Draw();
    EXPECT_EQ(At(270, 960), GetParam().left);
    EXPECT_EQ(At(810, 960), GetParam().right);
}
// Only SolidColor paints the front camera's own background. The other two flags leave the blue
// beneath it, and the right half stays blue in each case because the viewport ends at x 540.
INSTANTIATE_TEST_SUITE_P(
    Flags, ClearFlagsTest,
    ::testing::Values(ClearCase{"SolidColor", CameraClearFlags::SolidColor, kRed, kBlue},
                      ClearCase{"Depth", CameraClearFlags::Depth, kBlue, kBlue},
                      ClearCase{"Nothing", CameraClearFlags::Nothing, kBlue, kBlue}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawTest, ASpriteAtTheOriginCoversTheCentreAndNotTheCorner) {
    OrthoCamera();
    Sprite("test/red", {0, 0, 0});  // 2 × 2 units: 384 reference pixels across
    Draw();
    EXPECT_EQ(Centre(), kRed);
    // Half the sprite is 192 pixels, so 180 out on both axes is still inside its square corner,
    // and 200 out is past its edge.
    EXPECT_EQ(At(540 + 180, 960 - 180), kRed);
    EXPECT_EQ(At(540 + 200, 960), kBlack);
    EXPECT_EQ(At(10, 10), kBlack);
}

// Red spans x 348 to 732 and green, half a unit (96 pixels) further right, 444 to 828. The probe
// at 690 lies in both, the one at 390 in red alone. Both orders run on the same two objects, so
// their order of creation cannot decide the result, and a changed order must take effect at the
// next draw.
TEST_F(DrawTest, SortingOrderDecidesWhichSpriteLiesOnTop) {
    OrthoCamera();
    SpriteRenderer& red = Sprite("test/red", {0, 0, 0});
    SpriteRenderer& green = Sprite("test/green", {0.5f, 0, 0});
    for (int redOrder : {1, -1}) {
        red.setSortingOrder(redOrder);
        green.setSortingOrder(0);
        Draw();
        EXPECT_EQ(At(540 + 150, 960), redOrder > 0 ? kRed : kGreen) << redOrder;
        EXPECT_EQ(At(540 - 150, 960), kRed) << "only the red one covers this";
    }
}

TEST_F(DrawTest, ASpriteColourTintsItsPictureAndItsAlphaBlends) {
    OrthoCamera(Color::blue);
    Sprite("test/white", {0, 0, 0}).setColor({1, 1, 0, 0.5f});
    // White times the tint is yellow (255, 255, 0); half of it over blue (0, 0, 255) gives 127.5
    // in each channel, hence the tolerance of 2 for rounding.
    Draw();
    EXPECT_TRUE(Centre().Near({128, 128, 128}, 2)) << Centre();
}

TEST_F(DrawTest, ASpriteWhosePictureIsMissingStillDrawsAsABoxOfItsColour) {
    OrthoCamera();
    Sprite("test/no-such-picture", {0, 0, 0}).setColor(Color::yellow);
    Draw();
    EXPECT_EQ(Centre(), (Rgb{255, 235, 4})) << "Color::yellow";
    // One pixel inside the corner of the 384-pixel square, where a box with square corners would
    // still be yellow.
    EXPECT_EQ(At(540 - 191, 960 - 191), kBlack) << "its corners are round";
}

TEST_F(DrawTest, ARepaintedPictureIsUploadedAgain) {
    OrthoCamera();
    art::Register("test/repainted", [] { return Solid(0xFFFF0000); });
    Sprite("test/repainted", {0, 0, 0});
    // This first draw is needed: it puts the red picture in use under its name, so the second draw
    // shows whether registering the name again replaces it.
    Draw();
    EXPECT_EQ(Centre(), kRed);
    art::Register("test/repainted", [] { return Solid(0xFF00FF00); });
    Draw();
    EXPECT_EQ(Centre(), kGreen);
}

TEST_F(DrawTest, APictureWithTooFewPixelsDrawsAsTheBox) {
    OrthoCamera();
    art::Register("test/short", [] {
        art::Picture p = Solid(0xFFFF0000);
        // The picture keeps its width and height but has only ten pixels left to fill them.
        p.pixels.resize(10);
        return p;
    });
    // Green also tells the box from the picture: a red picture tinted green would multiply to
    // black.
    Sprite("test/short", {0, 0, 0}).setColor(Color::green);
    Draw();
    EXPECT_EQ(Centre(), kGreen);
}

// One way to flip and turn a sprite, with the colour expected at each of four probes.
struct FacingCase {
    const char* name;
    bool flipX, flipY;
    float turn;  // degrees about z
    // Colours 100 pixels left and right of the centre and 50 above or below it, and 240 to
    // the right, where only a slanted sprite reaches.
    Rgb upperLeft, upperRight, lowerLeft, farRight;
};
class FacingTest : public DrawTest, public ::testing::WithParamInterface<FacingCase> {};

// The picture's quarters: red top-left, green top-right, blue bottom-left, white bottom-right.
TEST_P(FacingTest, FlipsAndTurnsMoveThePicture) {
    const FacingCase& c = GetParam();
    art::Register("test/quarters", [] {
        // Large enough that the software renderer's texel rounding on turned sprites stays
        // far from the probes.
        art::Picture p = Solid(0xFFFF0000, 64, 64);
        // Picture rows run from the top down, so y below 32 is the upper half, while the probes' y
        // grows upwards.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                p.pixels[y * 64 + x] = y < 32 ? (x < 32 ? 0xFFFF0000 : 0xFF00FF00)
                                              : (x < 32 ? 0xFF0000FF : 0xFFFFFFFF);
        return p;
    });
    OrthoCamera();
    SpriteRenderer& s = Sprite("test/quarters", {0, 0, 0});
    s.setFlipX(c.flipX);
    s.setFlipY(c.flipY);
    s.transform().setRotation(math::Euler(0, 0, c.turn));
    Draw();
    EXPECT_EQ(At(440, 1010), c.upperLeft);
    EXPECT_EQ(At(640, 1010), c.upperRight);
    EXPECT_EQ(At(440, 910), c.lowerLeft);
    // Unturned, the sprite ends 192 pixels from the centre; turned by 45 degrees, its corner
    // reaches about 271, past this probe at 240.
    EXPECT_EQ(At(780, 960), c.farRight);
}
// Turns are counter-clockwise: after 90 degrees the picture's top-right green lies upper left. For
// Slanted, turn a probe back by 45 degrees to find its quarter: (100, 50) from the centre becomes
// about (106, -35), the bottom-right white, and (-100, -50) becomes about (-106, 35), the top-left
// red.
INSTANTIATE_TEST_SUITE_P(
    Sprites, FacingTest,
    ::testing::Values(FacingCase{"Plain", false, false, 0, kRed, kGreen, kBlue, kBlack},
                      FacingCase{"FlipX", true, false, 0, kGreen, kRed, kWhite, kBlack},
                      FacingCase{"FlipY", false, true, 0, kBlue, kWhite, kRed, kBlack},
                      FacingCase{"QuarterTurn", false, false, 90, kGreen, kWhite, kRed, kBlack},
                      FacingCase{"HalfTurn", false, false, 180, kWhite, kBlue, kGreen, kBlack},
                      FacingCase{"Slanted", false, false, 45, kRed, kWhite, kRed, kWhite}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawTest, ATrailDrawsARibbonAlongItsPath) {
    OrthoCamera();
    GameObject& o = engine.CreateObject("Trail");
    auto& trail = o.AddComponent<TrailRenderer>();
    // The trail's time must outlast the frames of the walk below, or its oldest part would be gone
    // before the draw.
    trail.setTime(0.25f);
    trail.setStartWidth(1);
    trail.setEndWidth(1);
    trail.setStartColor(Color::green);
    trail.setEndColor(Color::red);
    // Thirteen steps, one frame each, so that the trail picks up a point at a time; half steps are
    // exact in floating point, so x = 3 is reached.
    for (float x = -3; x <= 3; x += 0.5f) {
        o.transform().setPosition({x, 0, 0});
        engine.Frame(kFrame);
    }
    Draw();
    // The path's ends at 3 units lie 576 pixels out, off the screen. At 2.8 units the probes are
    // at x 2.4 and 1077.6, just inside it. The colours blend along the ribbon, so they are
    // compared and not matched exactly: the newest end has the start colour, the oldest the end
    // colour.
    const Rgb oldEnd = At(540 - 2.8f * 192, 960), newEnd = At(540 + 2.8f * 192, 960);
    EXPECT_GT(oldEnd.r, oldEnd.g) << oldEnd;
    EXPECT_GT(newEnd.g, 200) << newEnd;
    EXPECT_EQ(At(540, 960 + 150), kBlack) << "a unit wide: 96 pixels either side";
}

TEST_F(DrawTest, ParticlesDrawAsSoftDotsOfTheirColour) {
    OrthoCamera();
    GameObject& o = engine.CreateObject("Sparks");
    auto& sparks = o.AddComponent<ParticleSystem>();
    // With no speed and no shape the one particle stays at its emitter, in the middle of the
    // screen.
    sparks.main().startSpeed = 0.0f;
    sparks.main().startSize = 1.0f;
    sparks.main().startColor = Color::green;
    sparks.shape().enabled = false;
    sparks.Emit(1);
    Draw();
    EXPECT_GT(Centre().g, 200) << Centre();
    EXPECT_EQ(Centre().r, 0);
    // A particle one unit wide has a radius of 96 pixels: 90 out is just inside the rim, 120 out
    // is clear of the dot.
    const Rgb rim = At(540 + 90, 960);
    EXPECT_LT(rim.g, Centre().g) << "soft towards the rim";
    EXPECT_EQ(At(540 + 120, 960), kBlack);
}
