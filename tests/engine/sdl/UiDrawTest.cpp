// UI images over the world: plain, aspect-kept, sliced and filled, tinted, faded and masked.
#include "DrawFixture.h"

#include "engine/sdl/Drawer.h"
#include "engine/sdl/draw/SdlHandles.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Mask.h"

#include <span>

using namespace engine;

namespace {

// Points of the 400 × 400 rect centred on the screen, by quarter: lower-left, lower-right,
// upper-left, upper-right (each a quarter's middle).
constexpr Vector2 kQuarter[4] = {{440, 860}, {640, 860}, {440, 1060}, {640, 1060}};

}  // namespace

TEST_F(DrawTest, AUiImageLiesOverTheWorld) {
    OrthoCamera();
    Sprite("test/red", {0, 0, 0});
    UiImage({540, 960}, {100, 100}, "", Color::blue);
    Draw();
    EXPECT_EQ(Centre(), kBlue);
    EXPECT_EQ(At(540 + 150, 960), kRed);
}

TEST_F(DrawTest, AnImageStretchesItsPictureOverItsRectUnlessItKeepsTheAspect) {
    art::Register("test/wide", [] { return Solid(0xFFFF0000, 16, 8); });
    OrthoCamera();
    Image& image = UiImage({540, 960}, {400, 400}, "test/wide");
    Draw();
    EXPECT_EQ(At(540, 960 + 150), kRed);
    image.preserveAspect = true;  // 400 × 200 in the middle
    Draw();
    EXPECT_EQ(Centre(), kRed);
    EXPECT_EQ(At(540, 960 + 150), kBlack);
    EXPECT_EQ(At(540 + 190, 960), kRed);
}

// A 32 × 32 picture with an 8-pixel red frame round a green middle.
TEST_F(DrawTest, ASlicedImageKeepsItsBordersAtTheirPaintedSize) {
    art::Register("test/framed", [] {
        art::Picture p = Solid(0xFFFF0000, 32, 32);
        for (int y = 8; y < 24; ++y)
            for (int x = 8; x < 24; ++x) p.pixels[y * 32 + x] = 0xFF00FF00;
        p.borderLeft = p.borderBottom = p.borderRight = p.borderTop = 8;
        return p;
    });
    OrthoCamera();
    Image& image = UiImage({540, 960}, {400, 200}, "test/framed");  // x 340 .. 740
    Draw();
    EXPECT_EQ(At(340 + 30, 960), kRed) << "stretched, the frame is 100 pixels wide";
    image.type = Image::Type::Sliced;
    Draw();
    EXPECT_EQ(At(340 + 3, 960), kRed);
    EXPECT_EQ(At(340 + 30, 960), kGreen);
    EXPECT_EQ(At(740 - 3, 960 + 97), kRed);
    EXPECT_EQ(Centre(), kGreen);
}

struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    std::array<bool, 4> covered;  // lower-left, lower-right, upper-left, upper-right
};
class FillTest : public DrawTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, AFilledImageCoversOnlyItsFilledPart) {
    const FillCase& c = GetParam();
    OrthoCamera();
    Image& image = UiImage({540, 960}, {400, 400}, "test/red");
    image.type = Image::Type::Filled;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.setFillAmount(c.amount);
    Draw();
    for (int q = 0; q < 4; ++q)
        EXPECT_EQ(At(kQuarter[q]), c.covered[q] ? kRed : kBlack) << "quarter " << q;
}
INSTANTIATE_TEST_SUITE_P(
    Fills, FillTest,
    ::testing::Values(
        FillCase{"LeftHalf", Image::FillMethod::Horizontal, 0, true, 0.5f, {1, 0, 1, 0}},
        FillCase{"RightHalf", Image::FillMethod::Horizontal, 1, true, 0.5f, {0, 1, 0, 1}},
        FillCase{"BottomHalf", Image::FillMethod::Vertical, 0, true, 0.5f, {1, 1, 0, 0}},
        FillCase{"TopHalf", Image::FillMethod::Vertical, 1, true, 0.5f, {0, 0, 1, 1}},
        FillCase{
            "PieFromBottomClockwise", Image::FillMethod::Radial360, 0, true, 0.25f, {1, 0, 0, 0}},
        FillCase{"PieFromBottomAnticlockwise",
                 Image::FillMethod::Radial360,
                 0,
                 false,
                 0.25f,
                 {0, 1, 0, 0}},
        FillCase{"PieFromTopClockwise", Image::FillMethod::Radial360, 2, true, 0.25f, {0, 0, 0, 1}},
        FillCase{"ThreeQuarterPie", Image::FillMethod::Radial360, 0, true, 0.75f, {1, 0, 1, 1}},
        FillCase{"WholePie", Image::FillMethod::Radial360, 3, true, 1, {1, 1, 1, 1}},
        FillCase{"EmptyPie", Image::FillMethod::Radial360, 0, true, 0, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A turned image is its picture turned round its pivot: each quarter of the screen's rect shows
// the picture's quarter that the turn carries there, the quarter turns and the half turn alike
// (on the software renderer the picture is mapped on the CPU: SDL takes the two triangles of a
// quarter-turned rect for an unturned copy).
class TurnedImageTest : public DrawTest, public ::testing::WithParamInterface<int> {};

TEST_P(TurnedImageTest, ShowsItsPictureTurned) {
    // Lower-left red, lower-right green, upper-left blue, upper-right white; painted at
    // 540 × 960's scale, so its texture holds the pixels as painted.
    art::Register("test/quarters", [] {
        art::Picture p = Solid(0xFFFF0000, 200, 200);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                p.pixels[static_cast<size_t>(y * 200 + x)] =
                    y < 100 ? (x < 100 ? 0xFF0000FFu : 0xFFFFFFFFu)
                            : (x < 100 ? 0xFFFF0000u : 0xFF00FF00u);
        p.canvasWidth = p.canvasHeight = 400;
        return p;
    });
    OrthoCamera();
    UiImage({540, 960}, {400, 400}, "test/quarters")
        .transform()
        .setRotation(math::Euler(0, 0, static_cast<float>(GetParam())));
    Draw();
    // The quarters of kQuarter's order, and where a quarter turn counter-clockwise takes each.
    const Rgb painted[4] = {kRed, kGreen, kBlue, kWhite};
    constexpr int kTurnedTo[4] = {1, 3, 0, 2};
    int from[4] = {0, 1, 2, 3};
    for (int turns = 0; turns < GetParam() / 90; ++turns) {
        int next[4];
        for (int q = 0; q < 4; ++q) next[kTurnedTo[q]] = from[q];
        std::copy(next, next + 4, from);
    }
    for (int q = 0; q < 4; ++q) EXPECT_EQ(At(kQuarter[q]), painted[from[q]]) << "quarter " << q;
}
INSTANTIATE_TEST_SUITE_P(Turns, TurnedImageTest, ::testing::Values(90, 180, 270),
                         [](const auto& info) { return "Deg" + std::to_string(info.param); });

TEST_F(DrawTest, AMaskClipsWhatLiesBelowIt) {
    OrthoCamera();
    GameObject& mask = Canvas().gameObject().CreateChild("Mask");
    RectTransform::Of(mask).setSizeDelta({200, 400});
    mask.transform().setPosition({440, 960, 0});  // the left half of the image below
    mask.AddComponent<Mask>();
    GameObject& inside = mask.CreateChild("Inside");
    RectTransform::Of(inside).setSizeDelta({400, 400});
    inside.transform().setPosition({540, 960, 0});
    inside.AddComponent<Image>().color = Color::green;
    Draw();
    EXPECT_EQ(At(440, 960), kGreen);
    EXPECT_EQ(At(640, 960), kBlack);
}

TEST_F(DrawTest, AControlsTintAndItsFadeGroupsMultiplyIntoItsGraphic) {
    OrthoCamera();
    GameObject& panel = Canvas().gameObject().CreateChild("Panel");
    panel.AddComponent<FadeGroup>().setAlpha(0.5f);
    GameObject& o = panel.CreateChild("Button");
    RectTransform::Of(o).setSizeDelta({200, 200});
    o.transform().setPosition({540, 960, 0});
    o.AddComponent<Image>();
    auto& button = o.AddComponent<Button>();
    button.interactable = false;  // the disabled tint: 0.78 grey at half alpha
    Draw();
    const int expected = static_cast<int>(std::lround(0.78f * 0.5f * 0.5f * 255));
    EXPECT_TRUE(Centre().Near({expected, expected, expected}, 2)) << Centre();
}

// On the software renderer the pieces of a picture shown at its painted size are written into
// the offscreen surface directly; drawn through SDL instead (a drawer given no surface), every
// pixel must come out the same: a see-through card sliced wider than painted (its corners
// copied, its middle stretched), the same card tinted at its size and sliced and tinted, an
// opaque tile plain and tinted at its size and stretched, one card half off the screen and one
// half outside a mask, and one sliced wider than the mask (its middle cut by the clip).
TEST_F(DrawTest, PicturesWrittenDirectlyAsSdlCopiesThem) {
    art::Register("test/card", [] {
        art::Picture p = Solid(0, 40, 24);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 40; ++x)
                p.pixels[static_cast<size_t>(y * 40 + x)] =
                    static_cast<uint32_t>(x * 6 + y) << 24 | 0xff0000u |
                    static_cast<uint32_t>(y * 10) << 8 | static_cast<uint32_t>(x * 6);
        p.canvasWidth = 80;  // painted at 540 × 960's scale: uploaded as it is
        p.canvasHeight = 48;
        p.borderLeft = p.borderBottom = p.borderRight = p.borderTop = 16;
        return p;
    });
    art::Register("test/tile", [] {
        art::Picture p = Solid(0xFF000000, 20, 20);
        for (int i = 0; i < 400; ++i)
            p.pixels[static_cast<size_t>(i)] |= static_cast<uint32_t>(i * 97);
        p.canvasWidth = p.canvasHeight = 40;
        return p;
    });
    OrthoCamera(Color(0.2f, 0.4f, 0.6f));
    UiImage({540, 960}, {1000, 300}, "", Color(0.9f, 0.3f, 0.1f));
    UiImage({300, 700}, {400, 160}, "test/card").type = Image::Type::Sliced;
    UiImage({301, 901}, {80, 48}, "test/card", Color(0.5f, 1, 0.8f, 0.7f));
    UiImage({700, 900}, {40, 40}, "test/tile");
    UiImage({760, 900}, {40, 40}, "test/tile", Color(1, 0.5f, 0.25f));
    UiImage({1070, 1200}, {80, 48}, "test/card");
    UiImage({300, 450}, {330, 110}, "test/card", Color(0.5f, 1, 0.8f, 0.7f)).type =
        Image::Type::Sliced;
    UiImage({700, 500}, {130, 70}, "test/tile");
    UiImage({870, 500}, {90, 150}, "test/tile", Color(1, 0.5f, 0.25f));
    UiImage({880, 300}, {25, 170}, "test/tile", Color(1, 1, 1, 0.6f));
    GameObject& mask = Canvas().gameObject().CreateChild("Mask");
    RectTransform::Of(mask).setSizeDelta({200, 400});
    mask.transform().setPosition({440, 1300, 0});
    mask.AddComponent<Mask>();
    GameObject& clipped = mask.CreateChild("Clipped");
    RectTransform::Of(clipped).setSizeDelta({80, 48});
    clipped.transform().setPosition({540, 1300, 0});
    clipped.AddComponent<Image>().sprite = "test/card";
    GameObject& wide = mask.CreateChild("Wide");
    RectTransform::Of(wide).setSizeDelta({300, 60});
    wide.transform().setPosition({440, 1400, 0});
    auto& sliced = wide.AddComponent<Image>();
    sliced.sprite = "test/card";
    sliced.type = Image::Type::Sliced;
    Draw();

    engine::draw::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(
        0, screen.width(), screen.height(), 32, SDL_PIXELFORMAT_ARGB8888));
    engine::draw::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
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
