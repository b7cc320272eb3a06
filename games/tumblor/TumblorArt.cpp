// The dash game's painters. Each picture is painted at the size it is shown at: world pieces at
// 150 canvas pixels a world unit (the camera's 12.8 units over 1920 pixels), panels' parts at
// their canvas size. Shapes are chunky, lit from above, outlined in a darker shade of their
// colour; the game's own colour (grape) carries its menus.
#include "games/tumblor/TumblorArt.h"

#include "engine/art/Art.h"
#include "engine/art/Canvas2D.h"
#include "engine/art/UiArt.h"
#include "games/tumblor/TumblorContent.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace dash_art {

namespace {

namespace art = engine::art;
using art::Canvas2D;
using art::Paint;
using art::Path;
using art::Point;
using art::RectF;
using art::Rgba;
using art::Vertical;

constexpr float kPi = 3.14159265f;

Rgba Hex(uint32_t rgb, float a = 1) {
    return Rgba::Hex(rgb, a);
}

// A deterministic scatter, so painters share no generator and paint the same every time.
float Hash(int i, int salt) {
    // Mixes the index and the salt in unsigned arithmetic, where overflow wraps by definition, and
    // turns the low 16 bits into a value from 0 to 1, both ends included. Changing a salt moves or
    // resizes the shapes that are drawn with it.
    uint32_t x = static_cast<uint32_t>(i) * 2654435761u ^ static_cast<uint32_t>(salt) * 40503u;
    x ^= x >> 13;
    x *= 0x5bd1e995u;
    x ^= x >> 15;
    return static_cast<float>(x & 0xffff) / 65535.0f;
}

// ---- world ------------------------------------------------------------------------------

art::Picture Sky() {
    Canvas2D c(1080, 1920);
    c.FillRect({0, 0, 1080, 1920},
               Paint::Linear({0, 0}, {0, 1920},
                             {{0, Hex(0x6a8ff0)}, {0.55f, Hex(0x9fd0ff)}, {1, Hex(0xe6f6ff)}}));
    // Soft clouds: overlapping ellipses in white, lit on top.
    const Point clouds[] = {{200, 380}, {760, 250}, {560, 620}, {120, 860}, {900, 760}};
    for (int i = 0; i < 5; ++i) {
        const Point p = clouds[i];
        // The centres are fixed and only the size varies, from 0.8 to 1.2. The offsets below are
        // scaled with it, so a cloud keeps its shape.
        const float s = 0.8f + 0.4f * Hash(i, 7);
        // All four ellipses go into one path that is filled once. Filled one by one at 75%
        // opacity, they would show denser patches where they overlap.
        Path cloud;
        cloud.Ellipse({p.x, p.y}, 120 * s, 44 * s);
        cloud.Ellipse({p.x - 60 * s, p.y + 10 * s}, 70 * s, 36 * s);
        cloud.Ellipse({p.x + 70 * s, p.y + 8 * s}, 80 * s, 38 * s);
        cloud.Ellipse({p.x + 10 * s, p.y - 30 * s}, 70 * s, 46 * s);
        c.Fill(cloud, Hex(0xffffff, 0.75f));
    }
    return c.ToPicture();
}

// A ridge that repeats across the picture's width (whole periods of each wave), so two copies
// side by side join without a seam.
Path Ridge(float width, float height, float base, float amp, int salt) {
    // A little past both edges, so the picture's border columns are fully covered.
    Path p;
    // The lower corners lie 8 px under the picture, so the bottom row is covered and the shape's
    // bottom edge stays out of sight.
    p.MoveTo({-8, height + 8});
    const int steps = 120;
    // One step past each end: at a width of 1080 the points are 9 px apart and run from -9 to
    // 1089.
    for (int i = -1; i <= steps + 1; ++i) {
        const float x = width * static_cast<float>(i) / steps;
        const float t = 2 * kPi * x / width;
        // The weights add up to 1, so the crest stays within base ± amp: 300 and 130 keep it
        // between 170 and 430. y grows downwards, hence the minus. The factors 2, 3 and 5 must
        // stay whole numbers, or the two ends would no longer meet; the salt only shifts the
        // waves.
        const float y = base - amp * (0.55f * std::sin(2 * t + static_cast<float>(salt)) +
                                      0.3f * std::sin(3 * t + 2.0f * static_cast<float>(salt)) +
                                      0.15f * std::sin(5 * t + 0.5f * static_cast<float>(salt)));
        p.LineTo({x, y});
    }
    p.LineTo({width + 8, height + 8}).Close();
    return p;
}

art::Picture HillsFar() {
    // The canvas is wider than one period by the seam overlap, so neighbouring copies overlap a
    // little instead of just touching.
    Canvas2D c(kHillsPeriod + kSeamOverlap, 600);
    const Path ridge = Ridge(kHillsPeriod, 600, 300, 130, 1);
    c.Fill(ridge, Vertical(120, 600, Hex(0xa98ee8), Hex(0x7c6bd0)));
    c.InnerHighlight(ridge, Hex(0xffffff, 0.35f), 6);
    return c.ToPicture();
}

art::Picture HillsNear() {
    Canvas2D c(kHillsPeriod + kSeamOverlap, 450);
    const Path ridge = Ridge(kHillsPeriod, 450, 230, 95, 4);
    // The gradient begins at 120, above the highest point this crest can reach, 230 - 95 = 135, so
    // its lightest shade falls near the tops.
    c.Fill(ridge, Vertical(120, 450, Hex(0x7fd68a), Hex(0x3f9a5a)));
    c.InnerHighlight(ridge, Hex(0xffffff, 0.4f), 6);
    // Little round bushes along the crest.
    for (int i = 0; i < 6; ++i) {
        // The bushes stand at 90, 270 and so on to 990. The next copy's first is at 1080 + 90 =
        // 1170, so the 180 px spacing carries on across the seam.
        const float x = 90 + 180 * static_cast<float>(i);
        const float t = 2 * kPi * x / 1080;
        // Ridge's formula again, with base 230, amplitude 95 and salt 4, which gives the shifts 4,
        // 8 and 2. A change to the ridge above must be repeated here, and 1080 must equal the
        // period passed to it, or the bushes leave the crest.
        const float y = 230 - 95 * (0.55f * std::sin(2 * t + 4) + 0.3f * std::sin(3 * t + 8) +
                                    0.15f * std::sin(5 * t + 2));
        // Centred 18 px under the crest with a radius of 26, so about 8 px of each bush stands
        // above it.
        c.FillCircle({x, y + 18}, 26, Hex(0x4aa865));
        c.FillCircle({x - 8, y + 10}, 10, Hex(0xffffff, 0.3f));
    }
    return c.ToPicture();
}

art::Picture Ground() {
    // 5 × 3.6 units and the overlap; repeats every 2.5 units (375 px), so overlapping pieces
    // agree.
    constexpr auto w = static_cast<float>(kGroundPeriod + kSeamOverlap);
    Canvas2D c(kGroundPeriod + kSeamOverlap, 540);
    c.FillRect({0, 0, w, 540}, Vertical(0, 540, Hex(0x5b3fa0), Hex(0x2a1b55)));
    // Both passes draw the same stones 375 px apart, since Hash gets only i and never k. Bringing
    // k into it would break the repeat.
    for (int k = 0; k < 2; ++k) {
        const float ox = 375.0f * static_cast<float>(k);
        for (int i = 0; i < 7; ++i) {
            const float x = ox + 20 + 340 * Hash(i, 3);
            // The centres lie between 90 and 510 and a stone reaches at most 16 px up, so the
            // highest top is at 74, clear of the rim and its shadow, which ends at 54.
            const float y = 90 + 420 * Hash(i, 5);
            c.FillEllipse({x, y}, 18 + 14 * Hash(i, 9), 10 + 6 * Hash(i, 11), Hex(0x1f1440, 0.45f));
        }
    }
    // The top: a glossy grape rim the cube bounces on.
    c.FillRect({0, 0, w, 46}, Vertical(0, 46, Hex(0xd2a8ff), Hex(0x9b5de5)));
    c.FillRect({0, 0, w, 10}, Hex(0xffffff, 0.45f));
    c.FillRect({0, 46, w, 8}, Hex(0x1f1440, 0.5f));
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 5; ++i) {
            // Five marks 75 px apart fill a period exactly: the last of the first pass is at 337.5
            // and the next pass begins at 412.5, so no gap shows where the periods meet.
            const float x = 375.0f * static_cast<float>(k) + 37.5f + 75 * static_cast<float>(i);
            c.FillRoundedRect({x - 22, 14, 44, 18}, art::Corners(9), Hex(0xffffff, 0.18f));
        }
    return c.ToPicture();
}

art::Picture Sun() {
    Canvas2D c(510, 510);
    const Point o{255, 255};
    // The halo fades to nothing at its edge and goes first, so the rays and the disc lie on top of
    // it.
    c.FillCircle(o, 250, Paint::Radial(o, 250, Hex(0xffe27a, 0.55f), Hex(0xffe27a, 0)));
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 30;
        // Twelve rays 30 degrees apart, each 12 degrees wide. They start at 130, just outside the
        // disc, whose outline ends at 123.
        c.Fill(Path().Sector(o, 230, 130, a - 6, a + 6), Hex(0xffd23d, 0.85f));
    }
    const Path disc = Path().Circle(o, 120);
    // The gradient's centre is up and to the left of the disc's own, which puts the light on that
    // side.
    c.Fill(disc, Paint::Radial({225, 215}, 150, Hex(0xfff6b0), Hex(0xffb82e)));
    c.StrokeCircle(o, 120, 6, Hex(0xf29a1f));
    return c.ToPicture();
}

art::Picture Glow() {
    Canvas2D c(200, 200);
    // The opacity reaches 0 at radius 98, 2 px inside the picture, so no hard border shows.
    c.FillCircle({100, 100}, 98,
                 Paint::Radial({100, 100}, 98, Hex(0xffffff, 0.5f), Hex(0xffffff, 0)));
    return c.ToPicture();
}

art::Picture Spotlight() {
    Canvas2D c(540, 540);
    c.FillCircle({270, 270}, 268,
                 Paint::Radial({270, 270}, 268, Hex(0xb48cff, 0.55f), Hex(0x9b5de5, 0)));
    return c.ToPicture();
}

// A cube: rounded face in its colour, a darker edge, its pattern, two eyes.
art::Picture Cube(const dash_content::Cube& cube) {
    Canvas2D c(96, 96);
    // The face leaves 8 px free on each side for the soft shadow and the outer half of the edge.
    const RectF r{8, 8, 80, 80};
    const Path face = Path().RoundedRect(r, art::Corners(18));
    c.DropShadow(face, {Hex(0x000000, 0.3f), {0, 3}, 5});
    const Rgba base = Hex(cube.face);
    c.Fill(face, Vertical(8, 88, base.Lighter(0.25f), base));
    // The clip holds the pattern and the gloss inside the rounded face. It must be lifted before
    // the edge is stroked, because half of that line lies outside the face and would be cut away.
    c.Save();
    c.Clip(face);
    const Rgba mark = Hex(cube.edge, 0.55f);
    switch (cube.pattern) {
        case 1:
            // The stripes run from y 100 to y 0, past the face at both ends, so the clip trims
            // them and no line end shows.
            for (int i = 0; i < 4; ++i)
                c.Line({-10 + 30.0f * static_cast<float>(i), 100},
                       {30 + 30.0f * static_cast<float>(i), 0}, 8, mark);
            break;
        case 2:
            // The dots sit at 24, 48 and 72 both ways, even around the cube's centre at 48.
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    c.FillCircle(
                        {24 + 24.0f * static_cast<float>(i), 24 + 24.0f * static_cast<float>(j)}, 4,
                        mark);
            break;
        case 3:
            // The star sits low, from about 56 down, because the eyes painted later reach down to
            // 54 and would hide it.
            c.Fill(Path().Star({48, 70}, 14, 6, 5), mark);
            break;
        case 4:
            c.StrokeCircle({48, 48}, 30, 6, mark);
            break;
        case 5:
            c.Line({20, 20}, {76, 76}, 7, mark);
            c.Line({76, 20}, {20, 76}, 7, mark);
            break;
        // Pattern 0 and unknown numbers leave the face plain.
        default:
            break;
    }
    c.FillRect({8, 8, 80, 26}, Hex(0xffffff, 0.22f));
    c.Restore();
    c.Stroke(face, 4, Hex(cube.edge));
    // Eyes, looking right where it dashes.
    for (float x : {40.0f, 64.0f}) {
        c.FillEllipse({x, 44}, 8, 10, Hex(0xffffff));
        c.FillCircle({x + 3, 45}, 4.5f, Hex(0x1f1f24));
    }
    return c.ToPicture();
}

// Stone: a grey-violet block with a lit top, a few cracks and a darker base.
void StoneBlock(Canvas2D& c, RectF r, float radius) {
    // Callers must leave room around r: the outline reaches 2.5 px outside it and the shadow falls
    // further, mostly downwards. The outline goes last, so it covers the outer edge of the
    // highlight.
    const Path block = Path().RoundedRect(r, art::Corners(radius));
    c.DropShadow(block, {Hex(0x000000, 0.35f), {0, 5}, 8});
    c.Fill(block, Vertical(r.y, r.y + r.h, Hex(0xb9b3cf), Hex(0x6f6890)));
    c.InnerHighlight(block, Hex(0xffffff, 0.5f), 5);
    c.Stroke(block, 5, Hex(0x47405f));
}

art::Picture Stone() {
    Canvas2D c(158, 188);
    // The block ends at 156 while the lip, painted later, begins at 150, so the lip hides the
    // block's lower edge and no gap opens between them.
    StoneBlock(c, {8, 6, 142, 150}, 22);
    c.Polyline(std::vector<Point>{{40, 40}, {58, 62}, {50, 86}}, 4, Hex(0x47405f, 0.7f));
    c.Polyline(std::vector<Point>{{110, 96}, {96, 120}, {108, 140}}, 4, Hex(0x47405f, 0.7f));
    // The lip that sinks into the ground.
    c.FillRoundedRect({14, 150, 130, 30}, art::Corners(10), Hex(0x3a2e5c));
    return c.ToPicture();
}

art::Picture Column() {
    Canvas2D c(150, 638);
    StoneBlock(c, {10, 6, 130, 620}, 20);
    // Joints lie every 100 px from 106 to 506. Below each one an upright joint runs at 75 or 48 in
    // turn, so the courses look staggered like brickwork.
    for (int i = 1; i < 6; ++i) {
        const float y = 6 + 100.0f * static_cast<float>(i);
        c.Line({18, y}, {132, y}, 4, Hex(0x47405f, 0.6f));
        const float x = i % 2 ? 75 : 48;
        c.Line({x, y}, {x, y + 100}, 4, Hex(0x47405f, 0.45f));
    }
    return c.ToPicture();
}

art::Picture Bar() {
    Canvas2D c(136, 226);
    StoneBlock(c, {10, 8, 115, 205}, 26);
    c.FillCircle({67, 110}, 18, Hex(0x47405f, 0.5f));
    c.FillCircle({62, 104}, 6, Hex(0xffffff, 0.35f));
    return c.ToPicture();
}

art::Picture FloatStone() {
    Canvas2D c(166, 166);
    const Point o{82, 82};
    // Painted first and fading out at radius 80, so the rock covers its middle and the light shows
    // only around the stone.
    c.FillCircle(o, 80, Paint::Radial(o, 80, Hex(0xc7a8ff, 0.5f), Hex(0xc7a8ff, 0)));
    const Point rock[] = {{30, 70},   {60, 30},  {110, 34}, {138, 72},
                          {118, 124}, {70, 134}, {34, 112}};
    c.FillPolygon(rock, Vertical(30, 134, Hex(0xb9b3cf), Hex(0x6f6890)));
    c.Stroke(Path().Polygon(rock), 5, Hex(0x47405f));
    const Point gem[] = {{82, 58}, {98, 82}, {82, 106}, {66, 82}};
    c.FillPolygon(gem, Vertical(58, 106, Hex(0xe5d4ff), Hex(0x9b5de5)));
    return c.ToPicture();
}

art::Picture Chain() {
    Canvas2D c(46, 1350);
    for (int i = 0; i < 34; ++i) {
        // The links climb from 1330 to 10 in steps of 40. An open link reaches 24 px from its
        // centre and a flat one 22, so neighbours overlap by 6 px and the chain has no gaps.
        const float y = 1330 - 40.0f * static_cast<float>(i);
        if (i % 2)
            c.FillRoundedRect({19, y - 22, 7, 44}, art::Corners(3), Hex(0x5c5577));
        else
            c.StrokeRoundedRect({10, y - 24, 25, 48}, art::Corners(12), 6, Hex(0x8d87a8));
    }
    return c.ToPicture();
}

art::Picture Coin() {
    return art::ui::Coin(76);
}

// A round badge with a coloured face.
void Badge(Canvas2D& c, Rgba face, Rgba edge) {
    // The centre and radius are fixed for a canvas of 112 × 112, so every picture built on this
    // badge must use that size. The symbol is painted afterwards, over the gloss.
    const Path disc = Path().Circle({56, 56}, 48);
    c.Glow(disc, face.WithAlpha(0.8f), 10);
    c.Fill(disc, Paint::Radial({44, 40}, 60, face.Lighter(0.35f), face));
    c.Stroke(disc, 5, edge);
    c.FillEllipse({44, 34}, 22, 10, Hex(0xffffff, 0.35f));
}

art::Picture PowerSuper() {
    Canvas2D c(112, 112);
    Badge(c, Hex(0xff8a1f), Hex(0xb8450a));
    const Point bolt[] = {{62, 20}, {36, 62}, {54, 62}, {46, 94}, {78, 48}, {60, 48}};
    c.FillPolygon(bolt, Hex(0xfff4d6));
    return c.ToPicture();
}

art::Picture PowerSlow() {
    Canvas2D c(112, 112);
    Badge(c, Hex(0x5aa9e6), Hex(0x25679e));
    // A clock: the ring, then two hands of different length that start at its centre.
    c.StrokeCircle({56, 58}, 26, 6, Hex(0xffffff));
    c.Line({56, 58}, {56, 40}, 6, Hex(0xffffff));
    c.Line({56, 58}, {70, 64}, 6, Hex(0xffffff));
    return c.ToPicture();
}

art::Picture PowerGlasses() {
    Canvas2D c(112, 112);
    Badge(c, Hex(0x4ecdc4), Hex(0x1f8a83));
    c.FillRoundedRect({22, 46, 30, 22}, art::Corners(8), Hex(0x1f1f24));
    c.FillRoundedRect({60, 46, 30, 22}, art::Corners(8), Hex(0x1f1f24));
    c.Line({50, 52}, {62, 52}, 5, Hex(0x1f1f24));
    c.Line({28, 52}, {36, 50}, 3, Hex(0xffffff, 0.7f));
    return c.ToPicture();
}

art::Picture PowerMagnet() {
    Canvas2D c(112, 112);
    Badge(c, Hex(0xff6b5b), Hex(0xb5352a));
    // With y growing downwards, 0 to 180 is the lower half. The 14 px stroke at radius 22 covers
    // 27 to 41 and 71 to 85 across, exactly the columns of the two arms below. The butt ends stop
    // at y 56, where the arms end, so the pieces meet without a bulge.
    c.StrokeArc({56, 56}, 22, 0, 180, 14, Hex(0xffffff), art::LineCap::Butt);
    c.FillRect({27, 34, 14, 22}, Hex(0xffffff));
    c.FillRect({71, 34, 14, 22}, Hex(0xffffff));
    // The pole tips start 4 px above the arms and cover their first 4 px, so no white shows over
    // them.
    c.FillRect({27, 30, 14, 8}, Hex(0x5aa9e6));
    c.FillRect({71, 30, 14, 8}, Hex(0x5aa9e6));
    return c.ToPicture();
}

art::Picture PowerCoin() {
    Canvas2D c(112, 112);
    Badge(c, Hex(0xffc83d), Hex(0xb8650a));
    // "×2" in strokes (pictures carry no text).
    c.Line({28, 42}, {48, 70}, 7, Hex(0x5a3300));
    c.Line({48, 42}, {28, 70}, 7, Hex(0x5a3300));
    c.Polyline(std::vector<Point>{{58, 46}, {66, 38}, {78, 40}, {82, 50}, {60, 72}, {84, 72}}, 7,
               Hex(0x5a3300));
    return c.ToPicture();
}

art::Picture FxSuper() {
    Canvas2D c(226, 226);
    const Point o{112, 112};
    // The gradient is measured from the centre and not from the ring's inner edge, so at radius 60
    // the ring already has 0.7 × 0.6 = 0.42 opacity. The middle stays empty.
    c.FillRing(o, 100, 60, Paint::Radial(o, 100, Hex(0xffd23d, 0.0f), Hex(0xff8a1f, 0.7f)));
    for (int i = 0; i < 10; ++i) {
        const float a = 36.0f * static_cast<float>(i);
        c.Fill(Path().Sector(o, 108, 82, a, a + 12), Hex(0xfff4d6, 0.8f));
    }
    return c.ToPicture();
}

art::Picture FxSlow() {
    Canvas2D c(196, 196);
    const Point o{97, 97};
    c.StrokeCircle(o, 84, 8, Hex(0x9ed2ff, 0.8f));
    for (int i = 0; i < 12; ++i) {
        // cos and sin need radians, hence the factor; the Sector calls in the other painters take
        // degrees.
        const float a = static_cast<float>(i) * 30 * kPi / 180;
        c.Line({o.x + 70 * std::cos(a), o.y + 70 * std::sin(a)},
               {o.x + 84 * std::cos(a), o.y + 84 * std::sin(a)}, 5, Hex(0xffffff, 0.9f));
    }
    return c.ToPicture();
}

art::Picture GlassesLine() {
    Canvas2D c(1050, 24);
    for (int i = 0; i < 30; ++i) {
        // Thirty dashes 35 px apart: the last starts at 1025 and ends at 1045, inside the 1050 px.
        // The opacity falls from 0.9 at the left to 0.175 at the right.
        const float x = 10 + 35.0f * static_cast<float>(i);
        c.FillRoundedRect({x, 6, 20, 12}, art::Corners(6),
                          Hex(0x4ecdc4, 0.9f - 0.025f * static_cast<float>(i)));
    }
    return c.ToPicture();
}

art::Picture FxMagnet() {
    Canvas2D c(270, 270);
    const Point o{135, 135};
    // The rings have radii 60, 90 and 120 and opacities 0.6, 0.45 and 0.3, in red, blue and red. A
    // fourth would have radius 150 and leave the canvas.
    for (int i = 0; i < 3; ++i)
        c.StrokeCircle(o, 60 + 30.0f * static_cast<float>(i), 5,
                       (i % 2 ? Hex(0x5aa9e6) : Hex(0xff6b5b))
                           .WithAlpha(0.6f - 0.15f * static_cast<float>(i)));
    return c.ToPicture();
}

art::Picture FxCoin() {
    Canvas2D c(196, 196);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 45 * kPi / 180;
        // Eight stars, 45 degrees apart. Each reaches 78 + 12 = 90 px from the centre, which still
        // fits the picture.
        const Point p{97 + 78 * std::cos(a), 97 + 78 * std::sin(a)};
        c.Fill(Path().Star(p, 12, 5, 4), Hex(0xffe27a));
    }
    return c.ToPicture();
}

// A wooden sheet: `hits` left of 3; fewer hits, more cracks.
art::Picture Sheet(int height, int hits) {
    Canvas2D c(69, height);
    // Only the height varies, and the grain and the cracks are placed as shares of it, so one
    // painter serves both the short and the long sheet.
    const RectF r{6, 4, 57, static_cast<float>(height) - 8};
    const Path plank = Path().RoundedRect(r, art::Corners(12));
    c.DropShadow(plank, {Hex(0x000000, 0.3f), {0, 4}, 6});
    c.Fill(plank, Paint::Linear({6, 0}, {63, 0}, Hex(0xf2b872), Hex(0xc9803c)));
    for (int i = 1; i < 4; ++i) {
        const float y = r.y + r.h * static_cast<float>(i) / 4;
        c.Line({14, y}, {56, y - 6}, 3, Hex(0x8a4f1c, 0.45f));
    }
    c.Stroke(plank, 5, Hex(0x7a4012));
    // Three hits left show no crack, two show one and one shows two. A count above 3 would go
    // negative, and the loop would then paint none.
    const int cracks = 3 - hits;
    for (int k = 0; k < cracks; ++k) {
        // The cracks begin at 30% and 70% of the plank. On the 210 px sheet the second starts near
        // 145 and ends 58 px lower, near 203, just inside the plank's end at 206; a third would
        // not fit.
        const float y = r.y + r.h * (0.3f + 0.4f * static_cast<float>(k));
        c.Polyline(
            std::vector<Point>{{10, y}, {28, y + 14}, {22, y + 30}, {44, y + 40}, {60, y + 58}}, 4,
            Hex(0x3a1a04));
    }
    return c.ToPicture();
}

art::Picture Gear() {
    Canvas2D c(90, 90);
    const Point o{45, 45};
    for (int i = 0; i < 8; ++i) {
        const float a = 45.0f * static_cast<float>(i);
        // The teeth start at radius 26, inside the ring's outer 32, and the ring goes over them,
        // so their roots are hidden.
        c.Fill(Path().Sector(o, 42, 26, a - 12, a + 12), Hex(0x8d87a8));
    }
    c.FillRing(o, 32, 12, Vertical(13, 77, Hex(0xc9c4de), Hex(0x6f6890)));
    c.StrokeCircle(o, 32, 3, Hex(0x47405f));
    return c.ToPicture();
}

// A boss: a round blob in light colours (the scene tints it redder with each hit), horns,
// angry eyes and a wide mouth.
art::Picture Boss(const dash_content::BossKind& kind, int index) {
    Canvas2D c(225, 225);
    // The upper corners are rounder than the lower ones, which gives a domed head on a flatter
    // base.
    const Path body = Path().RoundedRect({16, 40, 193, 165}, art::Corners(70, 70, 40, 40));
    c.DropShadow(body, {Hex(0x000000, 0.35f), {0, 6}, 10});
    // The shading, outline and brows all derive from this one colour, so a new kind needs only a
    // body and a belly colour.
    const Rgba face = Hex(kind.body);
    c.Fill(body, Vertical(40, 205, face.Lighter(0.3f), face));
    c.FillEllipse({112, 160}, 60, 34, Hex(kind.belly, 0.9f));
    c.Stroke(body, 6, face.Darker(0.45f));
    // The count goes round with the index: 0, 1 and 2 give one, two and three horns, and 3 gives
    // one again.
    const int horns = 1 + index % 3;
    for (int i = 0; i < horns; ++i) {
        const float x = 60 + 105.0f * static_cast<float>(i) / std::max(1, horns - 1) *
                                 (horns > 1 ? 1.0f : 0.5f);
        const Point horn[] = {{x - 16, 52}, {x, 12}, {x + 16, 52}};
        c.FillPolygon(horn, Hex(0xfff4d6));
    }
    for (float x : {80.0f, 146.0f}) {
        c.FillEllipse({x, 100}, 18, 20, Hex(0xffffff));
        // The pupils sit 4 px left of the middle, so a boss looks left while the cubes look right.
        c.FillCircle({x - 4, 104}, 9, Hex(0x1f1f24));
    }
    // The inner ends are 12 px lower than the outer ones, which makes the brows frown.
    c.Line({62, 76}, {96, 88}, 8, face.Darker(0.6f));
    c.Line({164, 76}, {130, 88}, 8, face.Darker(0.6f));
    c.FillRoundedRect({76, 136, 74, 22}, art::Corners(11), Hex(0x3a1020));
    c.FillRect({88, 136, 12, 10}, Hex(0xffffff));
    c.FillRect({126, 136, 12, 10}, Hex(0xffffff));
    return c.ToPicture();
}

art::Picture BossSpikes() {
    Canvas2D c(54, 84);
    for (int i = 0; i < 3; ++i) {
        const float y = 8 + 26.0f * static_cast<float>(i);
        // Each tip points left, halfway down its own 26 px base.
        const Point spike[] = {{52, y}, {4, y + 13}, {52, y + 26}};
        c.FillPolygon(spike, Vertical(y, y + 26, Hex(0xe6e1f5), Hex(0x8d87a8)));
        c.Stroke(Path().Polygon(spike), 3, Hex(0x47405f));
    }
    return c.ToPicture();
}

art::Picture SheetBurst() {
    Canvas2D c(270, 270);
    const Point o{135, 135};
    for (int i = 0; i < 9; ++i) {
        const float a = 40.0f * static_cast<float>(i) + 10;
        // The length varies between 100 and 125 px, so the burst looks ragged yet stays inside the
        // 135 px from the centre to the border.
        const float r = 100 + 25 * Hash(i, 13);
        const float rad = a * kPi / 180;
        const Point tip{o.x + r * std::cos(rad), o.y + r * std::sin(rad)};
        // The third corner lies 30 px out and half a radian round from the tip's direction, so
        // each splinter is a lopsided sliver.
        const Point side{o.x + 30 * std::cos(rad + 0.5f), o.y + 30 * std::sin(rad + 0.5f)};
        const Point splinter[] = {o, side, tip};
        c.FillPolygon(splinter, Hex(0xf2b872, 0.9f));
    }
    // The flash goes last, to cover the point where all the splinters meet.
    c.FillCircle(o, 40, Paint::Radial(o, 40, Hex(0xffffff, 0.9f), Hex(0xffe27a, 0)));
    return c.ToPicture();
}

// ---- panels -------------------------------------------------------------------------------

art::Picture Logo() {
    Canvas2D c(780, 200);
    const Path plate = Path().RoundedRect({16, 14, 748, 160}, art::Corners(50));
    c.DropShadow(plate, {Hex(0x000000, 0.4f), {0, 8}, 16});
    c.Fill(plate, Vertical(14, 174, Hex(0xb98cf2), Hex(0x6a34b8)));
    c.InnerHighlight(plate, Hex(0xffffff, 0.55f), 6);
    c.Stroke(plate, 6, Hex(0x4a1f8a));
    // A little cube dashing in at each end, speed lines behind it.
    for (float x : {86.0f, 694.0f}) {
        // The two centres, 86 and 694, are equally far from the picture's ends.
        c.FillRoundedRect({x - 24, 70, 48, 48}, art::Corners(11), Hex(0xffc83d));
        c.StrokeRoundedRect({x - 24, 70, 48, 48}, art::Corners(11), 4, Hex(0xb8650a));
        for (int k = 0; k < 3; ++k) {
            // The lines trail to the left of both cubes, so both seem to dash right. The middle
            // line is 14 px long and the other two 20.
            const float y = 80 + 14.0f * static_cast<float>(k);
            c.Line({x - 34, y}, {x - 54 + 6.0f * static_cast<float>(k % 2), y}, 5,
                   Hex(0xffffff, 0.6f));
        }
    }
    return c.ToPicture();
}

art::Picture Ribbon() {
    Canvas2D c(620, 150);
    // The fifth point cuts the notch into the ribbon's end. The tails reach in to 90 and 530,
    // under the band that spans 60 to 560, so the band must be painted after them.
    const Point left[] = {{10, 40}, {90, 40}, {90, 130}, {10, 130}, {40, 85}};
    const Point right[] = {{610, 40}, {530, 40}, {530, 130}, {610, 130}, {580, 85}};
    c.FillPolygon(left, Hex(0x6a34b8));
    c.FillPolygon(right, Hex(0x6a34b8));
    const Path band = Path().RoundedRect({60, 20, 500, 100}, art::Corners(20));
    c.DropShadow(band, {Hex(0x000000, 0.35f), {0, 6}, 10});
    c.Fill(band, Vertical(20, 120, Hex(0xb98cf2), Hex(0x8a4fd6)));
    c.InnerHighlight(band, Hex(0xffffff, 0.5f), 4);
    c.Stroke(band, 4, Hex(0x4a1f8a));
    return c.ToPicture();
}

art::Picture NewBest() {
    Canvas2D c(240, 100);
    // The corner radius is half the height, which makes the ends full half circles.
    const Path pill = Path().RoundedRect({8, 10, 224, 80}, art::Corners(40));
    c.DropShadow(pill, {Hex(0x000000, 0.35f), {0, 5}, 8});
    c.Fill(pill, Vertical(10, 90, Hex(0xffe27a), Hex(0xf29a1f)));
    c.Stroke(pill, 4, Hex(0xb8650a));
    return c.ToPicture();
}

art::Picture GrapeButton() {
    art::ui::ButtonStyle style = art::ui::PurpleButton();
    return art::ui::Button(300, 140, style);
}

// A round icon button in grape with a white symbol drawn by `symbol`.
template <class F>
art::Picture Icon(Rgba face, F symbol) {
    Canvas2D c(150, 150);
    const Path disc = Path().Circle({75, 72}, 62);
    c.DropShadow(disc, {Hex(0x000000, 0.35f), {0, 7}, 10});
    // The same disc in a darker shade, 8 px lower: the strip left showing under the face reads as
    // the button's thickness.
    c.FillCircle({75, 80}, 62, face.Darker(0.35f));
    c.Fill(disc, Vertical(10, 134, face.Lighter(0.3f), face));
    c.InnerHighlight(disc, Hex(0xffffff, 0.55f), 5);
    c.Stroke(disc, 4, face.Darker(0.45f));
    // Called last, on the finished face. Symbols use the canvas's own coordinates, in which the
    // face is centred at 75, 72.
    symbol(c);
    return c.ToPicture();
}

const Rgba kIconFace = Rgba::Hex(0x9b5de5);
// At namespace scope, so the symbol lambdas can use it without capturing it.
const Rgba kSymbol = Rgba::Hex(0xffffff);

art::Picture IconBack() {
    return Icon(kIconFace, [](Canvas2D& c) {
        c.Polyline(std::vector<Point>{{86, 42}, {56, 72}, {86, 102}}, 14, kSymbol);
    });
}

art::Picture IconCubes() {
    return Icon(Rgba::Hex(0xffb347), [](Canvas2D& c) {
        c.FillRoundedRect({38, 58, 40, 40}, art::Corners(9), Rgba::Hex(0x4ecdc4));
        c.FillRoundedRect({72, 44, 40, 40}, art::Corners(9), Rgba::Hex(0xff6b5b));
        // Both outlines come after both fills, so the left cube's edge stays visible where the
        // right cube covers it.
        c.StrokeRoundedRect({38, 58, 40, 40}, art::Corners(9), 4, kSymbol);
        c.StrokeRoundedRect({72, 44, 40, 40}, art::Corners(9), 4, kSymbol);
    });
}

art::Picture IconStore() {
    return Icon(Rgba::Hex(0x7bc950), [](Canvas2D& c) {
        const Point cart[] = {{34, 46}, {116, 46}, {104, 88}, {48, 88}};
        c.FillPolygon(cart, kSymbol);
        c.FillCircle({58, 104}, 9, kSymbol);
        c.FillCircle({96, 104}, 9, kSymbol);
    });
}

art::Picture IconSettings() {
    return Icon(Rgba::Hex(0x5aa9e6), [](Canvas2D& c) {
        const Point o{75, 72};
        for (int i = 0; i < 8; ++i) {
            const float a = 45.0f * static_cast<float>(i);
            // The teeth begin at 24, within the ring's outer radius of 30. Both are the same
            // white, so they join without a seam.
            c.Fill(Path().Sector(o, 42, 24, a - 11, a + 11), kSymbol);
        }
        c.FillRing(o, 30, 12, kSymbol);
    });
}

art::Picture Speaker(bool on, bool music) {
    // One painter for four pictures: the face's colour and the slash tell on from off, and music
    // picks the note over the speaker.
    return Icon(on ? Rgba::Hex(0x7bc950) : Rgba::Hex(0x8a8a96), [on, music](Canvas2D& c) {
        if (music) {
            c.FillEllipse({56, 98}, 16, 12, kSymbol);
            c.FillEllipse({98, 88}, 16, 12, kSymbol);
            c.Line({70, 98}, {70, 44}, 7, kSymbol);
            c.Line({112, 88}, {112, 36}, 7, kSymbol);
            c.Line({70, 44}, {112, 36}, 9, kSymbol);
        } else {
            const Point horn[] = {{36, 58}, {58, 58}, {84, 36}, {84, 108}, {58, 86}, {36, 86}};
            c.FillPolygon(horn, kSymbol);
            if (on) {
                // Centred on the horn's mouth at x 84 and open to the right, the waves show only
                // while sound is on.
                c.StrokeArc({84, 72}, 22, -50, 50, 6, kSymbol);
                c.StrokeArc({84, 72}, 36, -50, 50, 6, kSymbol);
            }
        }
        // The slash comes last, so it crosses the whole symbol.
        if (!on) c.Line({36, 40}, {116, 108}, 10, Rgba::Hex(0xff6b5b));
    });
}

art::Picture GiftButton() {
    Canvas2D c(340, 160);
    const Path card = Path().RoundedRect({10, 14, 320, 130}, art::Corners(40));
    c.DropShadow(card, {Hex(0x000000, 0.35f), {0, 7}, 10});
    c.Fill(card, Vertical(14, 144, Hex(0xffe27a), Hex(0xf29a1f)));
    c.InnerHighlight(card, Hex(0xffffff, 0.6f), 5);
    c.Stroke(card, 4, Hex(0xb8650a));
    // The little gift on top.
    c.FillRoundedRect({140, 16, 60, 46}, art::Corners(8), Hex(0xff6b5b));
    c.FillRect({164, 16, 12, 46}, Hex(0xfff4d6));
    c.StrokeRoundedRect({140, 16, 60, 46}, art::Corners(8), 3, Hex(0xb5352a));
    return c.ToPicture();
}

art::Picture CoinStack() {
    Canvas2D c(300, 300);
    // The coin is painted once and stamped six times.
    const art::Picture coin = art::ui::Coin(120);
    // Listed from the bottom row up, three, two and one, so each higher coin overlaps those below
    // it.
    const Point at[] = {{60, 160}, {120, 170}, {180, 160}, {90, 110}, {150, 110}, {120, 60}};
    for (const Point& p : at) c.DrawPicture(coin, {p.x, p.y, 120, 120});
    return c.ToPicture();
}

art::Picture Sunburst() {
    Canvas2D c(1000, 1000);
    const Point o{500, 500};
    c.FillCircle(o, 490, Paint::Radial(o, 490, Hex(0xffe27a, 0.5f), Hex(0xffe27a, 0)));
    for (int i = 0; i < 18; ++i) {
        // Eighteen rays 20 degrees apart and 9 wide leave gaps of 11. They start 60 px from the
        // centre, so they do not crowd together there.
        const float a = 20.0f * static_cast<float>(i);
        c.Fill(Path().Sector(o, 480, 60, a, a + 9), Hex(0xfff4d6, 0.35f));
    }
    return c.ToPicture();
}

art::Picture GiftBox() {
    Canvas2D c(400, 400);
    const Path box = Path().RoundedRect({70, 170, 260, 200}, art::Corners(24));
    c.DropShadow(box, {Hex(0x000000, 0.4f), {0, 10}, 16});
    c.Fill(box, Vertical(170, 370, Hex(0xc08af5), Hex(0x7a3fc8)));
    c.Stroke(box, 6, Hex(0x4a1f8a));
    // The lid reaches down to 190 over the box's top at 170 and is wider by 20 px on each side. It
    // must follow the box to hide that edge.
    const Path lid = Path().RoundedRect({50, 120, 300, 70}, art::Corners(20));
    c.Fill(lid, Vertical(120, 190, Hex(0xd8b4ff), Hex(0x9b5de5)));
    c.Stroke(lid, 6, Hex(0x4a1f8a));
    // One strip from the lid's top to the box's bottom, painted after both outlines so that it
    // runs across them unbroken.
    c.FillRect({180, 120, 40, 250}, Hex(0xffc83d));
    c.FillEllipse({160, 100}, 44, 26, Hex(0xffc83d));
    c.FillEllipse({240, 100}, 44, 26, Hex(0xffc83d));
    c.FillCircle({200, 110}, 18, Hex(0xf29a1f));
    return c.ToPicture();
}

void Add(const std::string& name, art::Painter painter) {
    art::Register(name, std::move(painter));
}

}  // namespace

void RegisterTumblorArt() {
    Add(kSky, Sky);
    Add(kHillsFar, HillsFar);
    Add(kHillsNear, HillsNear);
    Add(kGround, Ground);
    Add(kSun, Sun);
    Add(kGlow, Glow);
    Add(kSpotlight, Spotlight);
    const auto& cubes = dash_content::Cubes();
    for (size_t i = 0; i < cubes.size(); ++i) {
        // Copied so that the painter owns its data and does not depend on this loop's variables.
        // Names count from 1, so cubes[0] becomes dash/cube_1.
        const dash_content::Cube cube = cubes[i];
        Add("dash/cube_" + std::to_string(i + 1), [cube] { return Cube(cube); });
    }
    Add("dash/stone", Stone);
    Add("dash/column", Column);
    Add("dash/bar", Bar);
    Add("dash/float_stone", FloatStone);
    Add("dash/chain", Chain);
    Add("dash/coin", Coin);
    Add("dash/power_super", PowerSuper);
    Add("dash/power_slow", PowerSlow);
    Add("dash/power_glasses", PowerGlasses);
    Add("dash/power_magnet", PowerMagnet);
    Add("dash/power_coin", PowerCoin);
    Add("dash/fx_super", FxSuper);
    Add("dash/fx_slow", FxSlow);
    Add("dash/glasses_line", GlassesLine);
    Add("dash/fx_magnet", FxMagnet);
    Add("dash/fx_coin", FxCoin);
    for (int hits = 1; hits <= 3; ++hits) {
        // The number in the name is the hits left, so 3 is the uncracked look. At 150 px a unit,
        // the short sheet is 1.4 units tall and the long one 2.4.
        Add("dash/sheet_short_" + std::to_string(hits), [hits] { return Sheet(210, hits); });
        Add("dash/sheet_long_" + std::to_string(hits), [hits] { return Sheet(360, hits); });
    }
    Add("dash/gear", Gear);
    const auto& kinds = dash_content::BossKinds();
    for (size_t i = 0; i < kinds.size(); ++i) {
        const dash_content::BossKind kind = kinds[i];
        // Boss takes the index counted from 0, while the name uses i + 1: dash/boss_1 is painted
        // with index 0.
        const int index = static_cast<int>(i);
        Add("dash/boss_" + std::to_string(i + 1), [kind, index] { return Boss(kind, index); });
    }
    Add("dash/boss_spikes", BossSpikes);
    Add("dash/sheet_burst", SheetBurst);
    Add(kLogo, Logo);
    Add(kRibbon, Ribbon);
    Add(kNewBest, NewBest);
    Add(kButtonGrape, GrapeButton);
    Add(kIconBack, IconBack);
    Add(kIconCubes, IconCubes);
    Add(kIconStore, IconStore);
    Add(kIconSettings, IconSettings);
    // The first argument is on, the second music; swapping them would mix up the pictures without
    // any error.
    Add(kSoundOn, [] { return Speaker(true, false); });
    Add(kSoundOff, [] { return Speaker(false, false); });
    Add(kMusicOn, [] { return Speaker(true, true); });
    Add(kMusicOff, [] { return Speaker(false, true); });
    Add(kGiftButton, GiftButton);
    Add(kCoinStack, CoinStack);
    Add(kSunburst, Sunburst);
    Add(kGiftBox, GiftBox);
}

}  // namespace dash_art
