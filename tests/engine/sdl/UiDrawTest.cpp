// UI images over the world: plain, aspect-kept, sliced and filled, tinted, faded and masked.
#include "DrawFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Mask.h"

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
