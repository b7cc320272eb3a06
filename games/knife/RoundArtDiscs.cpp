// The discs of the round, painted 540 × 540 (the size they show at on the 1080-wide canvas):
// plain and blue wood, and the six bosses, each its own thing — a cheese, a pizza, an iron
// shield, an orange, a watermelon and a tyre. The body fills the picture's middle 524 pixels;
// the disc's collider (0.48 of the picture's width, KnifeBody.h) lies just inside it, so a
// knife stops with its tip in the wood.
#include "engine/art/Art.h"
#include "engine/core/Math.h"
#include "games/knife/RoundArt.h"

#include <cmath>
#include <vector>

namespace roundart {
namespace {

using art::Canvas2D;
using art::Paint;
using art::Path;
using art::Point;
using art::Rgba;

constexpr int kSize = 540;
constexpr Point kO{270, 270};
// Leaves 8 pixels free on each side: 270 - 262 = 8, so the body is 524 wide.
constexpr float kR = 262;

// With y growing downwards, angles turn clockwise from the right: 0 is right, 90 is below and -90
// is above. Polar(kO, 90, -90) gives (270, 180).
Point Polar(Point o, float r, float degrees) {
    const float a = degrees * engine::math::kDeg2Rad;
    return {o.x + r * std::cos(a), o.y + r * std::sin(a)};
}

// The shadow shared by all the discs. It has to be painted first, as the body then covers all but
// its edge.
void Base(Canvas2D& c) {
    c.DropShadow(Path().Circle(kO, kR), {Hex(0x000000, 0.45f), {0, 8}, 14});
}

struct WoodColours {
    uint32_t light, mid, dark, bark, barkDark;
};

// One painter for both woods, which differ only in their colours. The bark fills the whole disc
// and the lighter face is laid over it 18 pixels smaller, which leaves the bark showing as a rim.
art::Picture Wood(const WoodColours& w) {
    Canvas2D c(kSize, kSize);
    Base(c);
    const Path disc = Path().Circle(kO, kR);
    c.Fill(disc, Hex(w.bark));
    c.FillCircle(
        kO, kR - 18,
        Paint::Radial({250, 240}, 260, {{0, Hex(w.light)}, {0.7f, Hex(w.mid)}, {1, Hex(w.dark)}}));
    // Growth rings, a little off round, and the heart.
    for (int i = 1; i <= 6; ++i) {
        // Radii run from 37 to 222, inside the face's 244. The remainders of i shift the centre by
        // up to 3 pixels across and 4 up, and odd rings are thicker, so the grain looks uneven yet
        // comes out the same on each painting.
        const float r = static_cast<float>(i) * 37;
        c.StrokeEllipse(
            {kO.x + static_cast<float>(i % 2) * 3, kO.y - static_cast<float>(i % 3) * 2}, r,
            r * 0.97f, i % 2 ? 4.0f : 2.5f, Hex(w.dark, 0.35f));
    }
    c.FillCircle({kO.x + 4, kO.y - 2}, 14, Hex(w.dark, 0.6f));
    // Two dry cracks from the rim.
    c.Polyline(std::vector<Point>{Polar(kO, 240, 200), Polar(kO, 190, 206), Polar(kO, 150, 198)}, 4,
               Hex(w.barkDark, 0.5f));
    c.Polyline(std::vector<Point>{Polar(kO, 240, 20), Polar(kO, 200, 14), Polar(kO, 175, 22)}, 4,
               Hex(w.barkDark, 0.5f));
    c.StrokeCircle(kO, kR - 18, 4, Hex(w.barkDark, 0.6f));
    // The pair makes the disc look raised: light along the upper edge, dark along the lower.
    c.InnerShadow(disc, Hex(0xffffff, 0.35f), {0, 8}, 6);
    c.InnerShadow(disc, Hex(0x000000, 0.3f), {0, -8}, 8);
    return c.ToPicture();
}

art::Picture Cheese() {
    Canvas2D c(kSize, kSize);
    Base(c);
    const Path disc = Path().Circle(kO, kR);
    c.Fill(disc, Hex(0xf29a1f));
    c.FillCircle(kO, kR - 16, Paint::Radial({240, 230}, 280, Hex(0xfff1a8), Hex(0xffc83d)));
    const Point holes[] = {{170, 160}, {340, 130}, {390, 300}, {220, 360}, {300, 230},
                           {130, 290}, {360, 410}, {250, 450}, {170, 420}};
    // Sizes pair with the holes by index, nine of each; the loop's 9 must change along with both
    // lists.
    const float sizes[] = {34, 24, 40, 30, 20, 22, 26, 18, 16};
    for (int i = 0; i < 9; ++i) {
        c.FillCircle(holes[i], sizes[i], Hex(0xe0a020));
        // A darker circle at 80 percent, shifted right and down, leaves a lighter crescent at the
        // upper left that gives the hole depth: a hole of 40 gets an inner one of 32.
        c.FillCircle({holes[i].x + 3, holes[i].y + 4}, sizes[i] * 0.8f, Hex(0xc98512));
    }
    c.InnerShadow(disc, Hex(0xffffff, 0.4f), {0, 8}, 6);
    return c.ToPicture();
}

art::Picture Pizza() {
    Canvas2D c(kSize, kSize);
    Base(c);
    const Path disc = Path().Circle(kO, kR);
    c.Fill(disc, Paint::Radial(kO, kR, Hex(0xe8a75a), Hex(0xb8650a)));
    c.FillCircle(kO, kR - 30, Hex(0xd8402a));
    // Scatters the cheese by arithmetic instead of random numbers, so the picture is the same on
    // each painting: blob 1 lies at distance 93 and 51 degrees, blob 4 at 72 and 204 degrees.
    for (int i = 0; i < 14; ++i) {
        const Point p =
            Polar(kO, static_cast<float>(40 + (i * 53) % 180), static_cast<float>(i) * 51);
        c.FillEllipse(p, 46, 34, Hex(0xffd27a, 0.9f));
    }
    // One slice of sausage for each of the eight pieces, alternately near the centre and further
    // out. The 20-degree start keeps them near the middle of the pieces, as the cuts below lie at
    // multiples of 45.
    for (int i = 0; i < 8; ++i) {
        const Point p = Polar(kO, i % 2 ? 150.0f : 80.0f, static_cast<float>(i) * 45 + 20);
        c.FillCircle(p, 30, Paint::Radial({p.x - 8, p.y - 8}, 34, Hex(0xc8323c), Hex(0x8a1c24)));
    }
    for (int i = 0; i < 8; ++i)
        c.Line(kO, Polar(kO, kR - 30, static_cast<float>(i) * 45), 3, Hex(0x8a1c24, 0.45f));
    c.InnerShadow(disc, Hex(0xffffff, 0.35f), {0, 8}, 6);
    return c.ToPicture();
}

art::Picture Shield() {
    Canvas2D c(kSize, kSize);
    Base(c);
    const Path disc = Path().Circle(kO, kR);
    c.Fill(disc, Paint::Linear({0, 8}, {0, 532}, Hex(0xffe08a), Hex(0xb8650a)));
    c.FillCircle(kO, kR - 24, Paint::Radial({230, 210}, 290, Hex(0xe9eef5), Hex(0x5d6470)));
    // Twelve rivets 30 degrees apart, at radius 218: with their own 11 they end at 229, inside the
    // iron face's 238.
    for (int i = 0; i < 12; ++i) {
        const Point p = Polar(kO, kR - 44, static_cast<float>(i) * 30);
        c.FillCircle(p, 11, Paint::Radial({p.x - 3, p.y - 3}, 12, Hex(0xffffff), Hex(0x7f8a99)));
    }
    // A red cross on the boss.
    c.FillRoundedRect({245, 110, 50, 320}, 14, Hex(0xe8384a));
    // Both bars are 320 by 50 and centred on 270, so they cross exactly in the middle, where the
    // round knob then covers the crossing.
    c.FillRoundedRect({110, 245, 320, 50}, 14, Hex(0xe8384a));
    c.FillCircle(kO, 46, Paint::Radial({258, 258}, 50, Hex(0xffe08a), Hex(0xd19a12)));
    c.InnerShadow(disc, Hex(0xffffff, 0.5f), {0, 8}, 6);
    return c.ToPicture();
}

art::Picture Orange() {
    Canvas2D c(kSize, kSize);
    Base(c);
    const Path disc = Path().Circle(kO, kR);
    c.Fill(disc, Hex(0xf27a12));
    c.FillCircle(kO, kR - 18, Hex(0xfff4d6));
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * 36;
        // Ten segments of 36 degrees, each drawn from 3 to 33, so 6 degrees of the pale pith show
        // between neighbours.
        const Path wedge = Path().Sector(kO, kR - 34, 22, a + 3, a + 33);
        c.Fill(wedge, Paint::Radial(kO, kR, Hex(0xffb84a), Hex(0xff8a1f)));
        c.Fill(Path().Sector(kO, kR - 60, 40, a + 10, a + 14), Hex(0xffffff, 0.35f));
    }
    c.FillCircle(kO, 18, Hex(0xfff4d6));
    c.InnerShadow(disc, Hex(0xffffff, 0.4f), {0, 8}, 6);
    return c.ToPicture();
}

art::Picture Melon() {
    Canvas2D c(kSize, kSize);
    Base(c);
    const Path disc = Path().Circle(kO, kR);
    c.Fill(disc, Hex(0x2f7a3a));
    // The rind is built from shrinking circles, each covering the middle of the one before: dark
    // green down to 252, light green to 238, pale to 226, then the flesh. Painting them in another
    // order would hide the inner bands.
    c.FillRing(kO, kR - 10, kR - 24, Hex(0x7bc950));
    c.FillCircle(kO, kR - 24, Hex(0xf4ffe0));
    c.FillCircle(kO, kR - 36, Paint::Radial({250, 240}, 260, Hex(0xff8a8a), Hex(0xe8384a)));
    for (int ring = 0; ring < 2; ++ring)
        for (int i = 0; i < 9; ++i) {
            // Two rings of nine seeds 40 degrees apart; the outer ring is turned by 20 so its
            // seeds sit in the gaps of the inner one.
            const Point p = Polar(kO, ring ? 150.0f : 85.0f,
                                  static_cast<float>(i) * 40 + static_cast<float>(ring) * 20);
            c.Save();
            // The extra 90 degrees lays the seed's long axis along the radius in the inner ring.
            // Save and Restore keep each turn to its own seed; without them the turns would add
            // up.
            c.RotateAbout(p, static_cast<float>(i) * 40 + 90);
            c.FillEllipse(p, 7, 13, Hex(0x1f1f24));
            c.Restore();
        }
    c.InnerShadow(disc, Hex(0xffffff, 0.35f), {0, 8}, 6);
    return c.ToPicture();
}

art::Picture Tire() {
    Canvas2D c(kSize, kSize);
    Base(c);
    const Path disc = Path().Circle(kO, kR);
    c.Fill(disc, Paint::Radial({240, 230}, 300, Hex(0x4a4e58), Hex(0x15171d)));
    for (int i = 0; i < 36; ++i) {
        const float a = static_cast<float>(i) * 10;
        // Each tread block covers 5 of every 10 degrees, which leaves grooves as wide as the
        // blocks, between radii 222 and 258.
        c.Fill(Path().Sector(kO, kR - 4, kR - 40, a, a + 5), Hex(0x2a2e36));
    }
    c.FillCircle(kO, 150, Paint::Radial({250, 250}, 160, Hex(0xe8e8ed), Hex(0x86868e)));
    for (int i = 0; i < 5; ++i) {
        // The -90 puts the first of the five bolts straight above the hub; the rest follow every
        // 72 degrees.
        const Point p = Polar(kO, 90, static_cast<float>(i) * 72 - 90);
        c.FillCircle(p, 16, Hex(0x3d4350));
    }
    c.FillCircle(kO, 40, Hex(0x5d6470));
    c.InnerShadow(disc, Hex(0xffffff, 0.25f), {0, 8}, 6);
    return c.ToPicture();
}

// A broken-off wedge of a disc, pointing right from the disc's centre: painted light for the
// disc's colour to tint, with its rings and a rough outer edge.
art::Picture Shard() {
    Canvas2D c(160, 160);
    std::vector<Point> edge{{12, 80}};
    // One offset for each of the nine edge points, 8 degrees apart from -32 to 32. The largest,
    // 12, gives radius 148 at 8 degrees, so x reaches about 158.6 and stays within the 160-pixel
    // canvas; larger offsets could be cut off.
    const float jag[] = {0, 10, -6, 8, -4, 12, -8, 4, 0};
    for (int i = 0; i <= 8; ++i) {
        const float a = -32 + static_cast<float>(i) * 8;
        edge.push_back(Polar({12, 80}, 136 + jag[i], a));
    }
    const Path wedge = Path().Polygon(edge);
    c.DropShadow(wedge, {Hex(0x000000, 0.35f), {0, 4}, 5});
    c.Fill(wedge, Paint::Radial({12, 80}, 150, Hex(0xffffff), Hex(0xd8d8d8)));
    c.Save();
    // The rings are full circles around the wedge's point; the clip keeps just the arcs that lie
    // on the wood.
    c.Clip(wedge);
    for (float r : {45.0f, 80.0f, 112.0f}) c.StrokeCircle({12, 80}, r, 3, Hex(0x000000, 0.18f));
    c.Restore();
    c.Stroke(wedge, 3, Hex(0x000000, 0.35f));
    return c.ToPicture();
}

}  // namespace

// Ties each name to its painter. The woods need a lambda because Wood takes a palette, given in
// the order light, mid, dark, bark, barkDark; the others take no arguments and are passed as they
// are.
void RegisterDiscArt() {
    art::Register("knife/round/shard", Shard);
    art::Register("knife/round/wood", [] {
        return Wood({0xf7d39a, 0xdca468, 0xb9783c, 0x7a4a26, 0x4e2c12});
    });
    art::Register("knife/round/wood_blue", [] {
        return Wood({0xc9e6ff, 0x7fb4f0, 0x3f78c8, 0x1f4f8f, 0x0b2a55});
    });
    art::Register("knife/round/boss_cheese", Cheese);
    art::Register("knife/round/boss_pizza", Pizza);
    art::Register("knife/round/boss_shield", Shield);
    art::Register("knife/round/boss_orange", Orange);
    art::Register("knife/round/boss_melon", Melon);
    art::Register("knife/round/boss_tire", Tire);
}

}  // namespace roundart
