// Canvas2D: coverage, anti-aliasing, shapes, gradients, effects, blending, nine-slice, PNG.
#include "engine/art/Canvas2D.h"
#include "engine/art/PngFile.h"
#include "engine/sdl/PngImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

namespace art = engine::art;
using art::Canvas2D;
using art::Path;
using art::Point;
using art::Rgba;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Alpha(const Canvas2D& c, int x, int y) {
    return c.PixelAt(x, y).a;
}

float AlphaSum(const Canvas2D& c) {
    double s = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) s += c.PixelAt(x, y).a;
    return static_cast<float>(s);
}

int PartlyCovered(const Canvas2D& c) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float a = c.PixelAt(x, y).a;
            if (a > 0.02f && a < 0.98f) ++n;
        }
    return n;
}

void ExpectColor(const Rgba& got, const Rgba& want, float tolerance = 1.5f / 255) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
    EXPECT_NEAR(got.a, want.a, tolerance);
}

}  // namespace

TEST(Canvas2D, AFilledCircleCoversItsAreaWithinOnePercent) {
    for (float r : {6.0f, 23.5f, 61.0f}) {
        Canvas2D c(140, 140);
        c.FillCircle({70.3f, 69.6f}, r, art::kWhite);
        EXPECT_NEAR(AlphaSum(c), kPi * r * r, kPi * r * r * 0.01f) << "radius " << r;
    }
}

TEST(Canvas2D, EdgesAreAntiAliasedAcrossAboutAPixel) {
    Canvas2D c(100, 100);
    c.FillCircle({50, 50}, 30, art::kWhite);
    EXPECT_GT(PartlyCovered(c), 100);  // the whole rim, none jagged
    // Along a row through the centre the edge goes from empty to full within two pixels.
    int ramp = 0;
    for (int x = 0; x < 50; ++x) {
        const float a = Alpha(c, x, 50);
        if (a > 0.01f && a < 0.99f) ++ramp;
    }
    EXPECT_GE(ramp, 1);
    EXPECT_LE(ramp, 2);
    // A vertical edge half-way through a pixel covers half of it.
    Canvas2D r(20, 10);
    r.FillRect({4.5f, 0, 10, 10}, art::kWhite);
    EXPECT_NEAR(Alpha(r, 4, 5), 0.5f, 0.01f);
    EXPECT_NEAR(Alpha(r, 5, 5), 1.0f, 0.001f);
    EXPECT_NEAR(Alpha(r, 14, 5), 0.5f, 0.01f);
    EXPECT_EQ(Alpha(r, 3, 5), 0);
    // A horizontal one as well, within a sub-row.
    Canvas2D h(10, 20);
    h.FillRect({0, 4.25f, 10, 10}, art::kWhite);
    EXPECT_NEAR(Alpha(h, 5, 4), 0.75f, 1.0f / 16);
}

TEST(Canvas2D, RoundedCornersLeaveTheCornerPixelsTransparent) {
    Canvas2D c(120, 80);
    c.FillRoundedRect({0, 0, 120, 80}, 24, art::kWhite);
    for (auto [x, y] : {std::pair{0, 0}, {2, 2}, {119, 0}, {0, 79}, {119, 79}, {117, 77}})
        EXPECT_EQ(Alpha(c, x, y), 0) << x << "," << y;
    EXPECT_EQ(Alpha(c, 60, 0), 1);   // the straight top edge
    EXPECT_EQ(Alpha(c, 0, 40), 1);   // the straight left edge
    EXPECT_EQ(Alpha(c, 60, 40), 1);  // the middle
    // The corner's area is the square less a quarter circle.
    const float expected = 120.0f * 80.0f - (4 - kPi) * 24 * 24;
    EXPECT_NEAR(AlphaSum(c), expected, expected * 0.002f);
}

TEST(Canvas2D, EachCornerHasItsOwnRadius) {
    Canvas2D c(100, 100);
    c.FillRoundedRect({0, 0, 100, 100}, art::Corners(0, 40, 0, 10), art::kWhite);
    EXPECT_EQ(Alpha(c, 0, 0), 1);    // top-left square
    EXPECT_EQ(Alpha(c, 99, 0), 0);   // top-right round
    EXPECT_EQ(Alpha(c, 90, 5), 0);   // still inside the big curve's cut
    EXPECT_EQ(Alpha(c, 99, 99), 1);  // bottom-right square
    EXPECT_EQ(Alpha(c, 0, 99), 0);   // bottom-left round
    EXPECT_EQ(Alpha(c, 8, 92), 1);   // the small curve cuts little
}

TEST(Canvas2D, LinearGradientsHitTheirEndColoursAndClampBeyond) {
    const Rgba red = Rgba::Hex(0xff0000), blue = Rgba::Hex(0x0000ff);
    Canvas2D c(101, 4);
    c.FillRect({0, 0, 101, 4}, art::Paint::Linear({0.5f, 0}, {100.5f, 0}, red, blue));
    ExpectColor(c.PixelAt(0, 1), red);
    ExpectColor(c.PixelAt(100, 1), blue);
    ExpectColor(c.PixelAt(50, 1), Rgba{0.5f, 0, 0.5f, 1}, 2.5f / 255);
    // Stops and clamping.
    Canvas2D s(40, 2);
    s.FillRect({0, 0, 40, 2}, art::Paint::Linear({10.5f, 0}, {30.5f, 0},
                                                 {{0, red}, {0.5f, art::kWhite}, {1, blue}}));
    ExpectColor(s.PixelAt(2, 0), red);
    ExpectColor(s.PixelAt(20, 0), art::kWhite, 2.5f / 255);
    ExpectColor(s.PixelAt(38, 0), blue);
}

TEST(Canvas2D, RadialGradientsRunFromTheCentreToTheRim) {
    Canvas2D c(101, 101);
    c.FillRect({0, 0, 101, 101}, art::Paint::Radial({50.5f, 50.5f}, 40, art::kWhite, art::kBlack));
    ExpectColor(c.PixelAt(50, 50), art::kWhite);
    ExpectColor(c.PixelAt(50, 90), art::kBlack, 2.5f / 255);
    ExpectColor(c.PixelAt(0, 0), art::kBlack);
}

TEST(Canvas2D, AGradientToTransparentDoesNotDarken) {
    Canvas2D c(11, 1);
    c.FillRect({0, 0, 11, 1},
               art::Paint::Linear({0.5f, 0}, {10.5f, 0}, art::kWhite, art::kWhite.WithAlpha(0)));
    const Rgba mid = c.PixelAt(5, 0);
    EXPECT_NEAR(mid.a, 0.5f, 0.01f);
    EXPECT_NEAR(mid.r, 1, 0.01f);  // premultiplied blending keeps it white
}

TEST(Canvas2D, FillRulesDecideWhatNestedContoursMake) {
    Path nested;
    nested.Rect({10, 10, 80, 80});
    nested.Rect({30, 30, 40, 40});  // same direction
    Canvas2D nonZero(100, 100), evenOdd(100, 100);
    nonZero.Fill(nested, art::kWhite, art::FillRule::NonZero);
    evenOdd.Fill(nested, art::kWhite, art::FillRule::EvenOdd);
    EXPECT_EQ(Alpha(nonZero, 50, 50), 1);
    EXPECT_EQ(Alpha(evenOdd, 50, 50), 0);
    EXPECT_EQ(Alpha(evenOdd, 20, 50), 1);
    // A reversed inner contour is a hole under non-zero too.
    Path holed;
    holed.Rect({10, 10, 80, 80});
    holed.Add(Path().Rect({30, 30, 40, 40}).Reversed());
    Canvas2D h(100, 100);
    h.Fill(holed, art::kWhite);
    EXPECT_EQ(Alpha(h, 50, 50), 0);
}

TEST(Canvas2D, ConcavePolygonsAndStarsLeaveTheirNotchesEmpty) {
    Canvas2D c(100, 100);
    // A "U": the notch between its arms stays empty.
    c.FillPolygon(
        std::vector<Point>{
            {10, 10}, {30, 10}, {30, 70}, {70, 70}, {70, 10}, {90, 10}, {90, 90}, {10, 90}},
        art::kWhite);
    EXPECT_EQ(Alpha(c, 50, 30), 0);
    EXPECT_EQ(Alpha(c, 20, 30), 1);
    EXPECT_EQ(Alpha(c, 50, 80), 1);
    // A five-point star drawn as one self-crossing pentagram: even-odd leaves its centre empty.
    std::vector<Point> pentagram;
    for (int i = 0; i < 5; ++i) {
        const float a = (-90.0f + 144.0f * static_cast<float>(i)) * kPi / 180;
        pentagram.push_back({50 + 40 * std::cos(a), 50 + 40 * std::sin(a)});
    }
    Canvas2D eo(100, 100), nz(100, 100);
    eo.FillPolygon(pentagram, art::kWhite, art::FillRule::EvenOdd);
    nz.FillPolygon(pentagram, art::kWhite, art::FillRule::NonZero);
    EXPECT_EQ(Alpha(eo, 50, 52), 0);
    EXPECT_EQ(Alpha(nz, 50, 52), 1);
}

TEST(Canvas2D, RingsAndArcsHaveTheirHoleAndTheirCaps) {
    Canvas2D c(100, 100);
    c.FillRing({50, 50}, 40, 25, art::kWhite);
    EXPECT_EQ(Alpha(c, 50, 50), 0);
    EXPECT_EQ(Alpha(c, 50, 18), 1);
    EXPECT_NEAR(AlphaSum(c), kPi * (40 * 40 - 25 * 25), kPi * (40 * 40 - 25 * 25) * 0.01f);
    // A quarter arc from the right (0°) clockwise to the bottom (90°), round caps.
    Canvas2D a(100, 100);
    a.StrokeArc({50, 50}, 30, 0, 90, 10, art::kWhite);
    EXPECT_EQ(Alpha(a, 70, 71), 1);     // on the arc, lower right
    EXPECT_EQ(Alpha(a, 29, 50), 0);     // the left side is not drawn
    EXPECT_GT(Alpha(a, 80, 46), 0.5f);  // the round cap reaches above the start
}

TEST(Canvas2D, ThickLinesHaveRoundCapsAndTheirWidth) {
    Canvas2D c(100, 100);
    c.Line({20, 50}, {80, 50}, 20, art::kWhite);
    EXPECT_EQ(Alpha(c, 50, 41), 1);
    EXPECT_EQ(Alpha(c, 50, 61), 0);
    EXPECT_EQ(Alpha(c, 12, 50), 1);  // inside the cap
    EXPECT_EQ(Alpha(c, 11, 41), 0);  // the cap is round, not square
    EXPECT_NEAR(AlphaSum(c), 60 * 20 + kPi * 100, (60 * 20 + kPi * 100) * 0.01f);
    // A polyline's union is painted once: a translucent line does not darken where pieces meet.
    Canvas2D p(100, 100);
    p.Polyline(std::vector<Point>{{10, 10}, {50, 50}, {90, 10}}, 12, art::kWhite.WithAlpha(0.5f));
    EXPECT_NEAR(Alpha(p, 50, 50), 0.5f, 0.01f);
}

TEST(Canvas2D, DropShadowsAreSoftAndOffsetAndInnerShadowsStayInside) {
    Canvas2D c(120, 120);
    const Path box = Path().Rect({30, 30, 60, 60});
    c.DropShadow(box, {art::kBlack.WithAlpha(1), {0, 10}, 12});
    EXPECT_GT(Alpha(c, 60, 95), Alpha(c, 60, 25));    // more below than above
    EXPECT_GT(Alpha(c, 60, 100), 0.05f);              // past the shape's edge
    EXPECT_LT(Alpha(c, 60, 100), 0.9f);               // but soft
    EXPECT_LT(Alpha(c, 60, 108), Alpha(c, 60, 102));  // fading out
    EXPECT_EQ(Alpha(c, 5, 5), 0);

    Canvas2D in(120, 120);
    in.InnerShadow(box, art::kWhite, {0, 8}, 4);
    EXPECT_GT(Alpha(in, 60, 31), 0.5f);   // the top rim is lit
    EXPECT_LT(Alpha(in, 60, 80), 0.02f);  // the rest of the inside is not
    EXPECT_EQ(Alpha(in, 60, 25), 0);      // nothing outside
}

TEST(Canvas2D, SourceOverBlendsOnStraightAlpha) {
    Canvas2D c(2, 1);
    c.FillRect({0, 0, 2, 1}, Rgba::Hex(0xff0000));
    c.FillRect({0, 0, 1, 1}, Rgba::Hex(0x0000ff, 0.5f));
    ExpectColor(c.PixelAt(0, 0), {0.5f, 0, 0.5f, 1}, 1.0f / 255);
    Canvas2D t(1, 1);
    t.FillRect({0, 0, 1, 1}, Rgba::Hex(0x0000ff, 0.5f));
    ExpectColor(t.PixelAt(0, 0), {0, 0, 1, 0.5f}, 1.0f / 255);  // straight, not darkened
    t.SetBlend(art::Blend::Erase);
    t.FillRect({0, 0, 1, 1}, art::kBlack);
    EXPECT_EQ(t.PixelAt(0, 0).a, 0);
    // The picture keeps straight alpha too. The canvas keeps a premultiplied byte a channel, so
    // at half alpha a straight channel comes back within two steps.
    Canvas2D p(1, 1);
    p.FillRect({0, 0, 1, 1}, Rgba::Hex(0x336699, 0.5f));
    ExpectColor(Rgba::FromArgb(p.ToPicture().pixels[0]), Rgba::Hex(0x336699, 128.0f / 255),
                2.5f / 255);
}

TEST(Canvas2D, ClipsTransformsAndOpacityAreSavedAndRestored) {
    Canvas2D c(100, 100);
    c.Save();
    c.Clip(Path().Rect({0, 0, 50, 100}));
    c.SetOpacity(0.5f);
    c.FillRect({0, 0, 100, 100}, art::kWhite);
    c.Restore();
    EXPECT_NEAR(Alpha(c, 25, 50), 0.5f, 0.01f);
    EXPECT_EQ(Alpha(c, 75, 50), 0);
    c.FillRect({60, 0, 10, 10}, art::kWhite);  // no clip, full opacity again
    EXPECT_EQ(Alpha(c, 65, 5), 1);

    // Rotating a quarter turn about a point turns a horizontal bar vertical.
    Canvas2D r(100, 100);
    r.RotateAbout({50, 50}, 90);
    r.FillRect({20, 45, 60, 10}, art::kWhite);
    EXPECT_EQ(Alpha(r, 50, 25), 1);
    EXPECT_EQ(Alpha(r, 25, 50), 0);
}

TEST(Canvas2D, PicturesDrawStretchedAndTinted) {
    Canvas2D src(2, 2);
    src.FillRect({0, 0, 2, 2}, art::kWhite);
    const art::Picture p = src.ToPicture();
    Canvas2D c(20, 20);
    c.DrawPicture(p, {5, 5, 10, 10}, Rgba::Hex(0x00ff00));
    ExpectColor(c.PixelAt(10, 10), Rgba::Hex(0x00ff00));
    EXPECT_EQ(Alpha(c, 2, 2), 0);
}

TEST(NineSlice, BordersAreClampedToThePicture) {
    art::Picture p;
    p.width = 10;
    p.height = 8;
    p.pixels.assign(80, 0xffffffff);
    art::SetNineSlice(p, 7, 6, 7, 6);
    EXPECT_EQ(p.borderLeft, 7);
    EXPECT_EQ(p.borderRight, 3);
    EXPECT_EQ(p.borderTop, 6);
    EXPECT_EQ(p.borderBottom, 2);
}

TEST(NineSlice, StretchingKeepsTheBordersAndStretchesTheMiddle) {
    // A 40 × 30 rounded button with 12-pixel borders, stretched to 200 × 90.
    Canvas2D c(40, 30);
    c.FillRoundedRect({1, 1, 38, 28}, 10, Rgba::Hex(0xffc83d));
    c.StrokeRoundedRect({1, 1, 38, 28}, 10, 2, Rgba::Hex(0x9a4f00));
    art::Picture p = c.ToPicture();
    art::SetNineSlice(p, 12);
    const art::Picture big = art::StretchNineSlice(p, 200, 90);
    ASSERT_EQ(big.width, 200);
    ASSERT_EQ(big.height, 90);
    auto at = [](const art::Picture& q, int x, int y) {
        return q.pixels[static_cast<size_t>(y) * q.width + x];
    };
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            EXPECT_EQ(at(big, x, y), at(p, x, y));                       // top-left
            EXPECT_EQ(at(big, 199 - x, 89 - y), at(p, 39 - x, 29 - y));  // bottom-right
            EXPECT_EQ(at(big, 199 - x, y), at(p, 39 - x, y));            // top-right
            EXPECT_EQ(at(big, x, 89 - y), at(p, x, 29 - y));             // bottom-left
        }
    // The edges keep their profile across: the top edge's rows match the source's middle column.
    for (int y = 0; y < 12; ++y) EXPECT_EQ(at(big, 100, y), at(p, 20, y));
    // The middle is the source's middle colour.
    EXPECT_EQ(at(big, 100, 45), at(p, 20, 15));
    // Smaller than its borders: they shrink in proportion and nothing is lost at the corners.
    const art::Picture small = art::StretchNineSlice(p, 12, 12);
    EXPECT_EQ(at(small, 0, 0) >> 24, 0u);
    EXPECT_EQ(at(small, 6, 6) >> 24, 255u);
}

TEST(PngFile, APictureReadsBackAsItWasPainted) {
    Canvas2D c(7, 3);
    c.FillRect({0, 0, 7, 3}, Rgba::Hex(0x123456));
    c.FillRect({0, 0, 3, 1}, Rgba::Hex(0xff8000, 0.5f));
    const art::Picture p = c.ToPicture();
    const std::filesystem::path file = std::filesystem::path(ARCADE_TEST_TMP) / "art-png.png";
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(art::SavePng(p, file));
    const auto back = engine::ReadPng(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 7);
    EXPECT_EQ(back->height, 3);
    EXPECT_EQ(back->pixels, p.pixels);
}

TEST(PngFile, AFailedWriteReturnsFalse) {
    Canvas2D c(2, 2);
    c.FillRect({0, 0, 2, 2}, art::kWhite);
    EXPECT_FALSE(art::SavePng(c.ToPicture(), "/no/such/folder/picture.png"));
    EXPECT_FALSE(art::SavePng(art::Picture{}, std::filesystem::path(ARCADE_TEST_TMP) / "e.png"));
}
