// The games' pictures for tiles, banners and placeholders, each in a 400 × 400 square.
#include "shell/ShellArtKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace shellart {
namespace {

using art::Canvas2D;
using art::LineCap;
using art::Paint;
using art::Path;
using art::Point;
using art::RectF;
using art::Rgba;

constexpr float kPi = 3.14159265f;

// Canvas y grows downwards, so angles run clockwise on screen: 0 is right, 90 is down, 180 is left
// and 270 is up. The arcs and sectors in the scenes read the same way, which is why 180 to 360
// gives the top half of a circle.
Point Polar(Point c, float r, float degrees) {
    const float a = degrees * kPi / 180.0f;
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

// Small deterministic jitter, -1 .. 1.
float Jitter(int i, int salt) {
    // The hash depends on `i` and `salt` alone, so a scene looks the same each time it is painted.
    // The unsigned products wrap on overflow, which is well defined. Each use in the scenes takes
    // its own salt, so that, say, the x and y offsets of one item don't move in step.
    uint32_t h = static_cast<uint32_t>(i) * 2654435761u ^ static_cast<uint32_t>(salt) * 40503u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    // The remainder is 0 to 2000, which maps to -1 to 1 in steps of 0.001; a remainder of 1500
    // gives 0.5. Callers that need a one-sided range take the absolute value.
    return static_cast<float>(h % 2001) / 1000.0f - 1.0f;
}

// A flat ellipse with no blur of its own; only the low alpha softens it. Call it before the figure
// it belongs to, or it darkens the feet.
void SoftShadow(Canvas2D& c, Point at, float rx, float ry, float alpha = 0.22f) {
    c.Fill(Path().Ellipse(at, rx, ry), Hex(0x000000, alpha));
}

// `o` is near the middle and `s` scales everything: the shape reaches about 38 s to each side, 28
// s up and 20 s down. The two outer circles and the bar all end at 20 s, which gives the cloud its
// level base.
void Cloud(Canvas2D& c, Point o, float s, float alpha = 0.9f) {
    Path p;
    p.Circle({o.x - 22 * s, o.y + 4 * s}, 16 * s);
    p.Circle({o.x, o.y - 6 * s}, 22 * s);
    p.Circle({o.x + 22 * s, o.y + 3 * s}, 17 * s);
    p.RoundedRect({o.x - 38 * s, o.y, 76 * s, 20 * s}, 10 * s);
    // The same outline in blue, moved 4 s down and painted first, leaves a thin shaded rim under
    // the white. Its alpha is multiplied by `alpha`, so a fainter cloud also gets a fainter rim.
    // The lobes share one path because separate translucent fills would show denser patches where
    // they overlap.
    c.Fill(p.Transformed(art::Affine::Translation(0, 4 * s)), Hex(0x6a8fb8, 0.18f * alpha));
    c.Fill(p, Hex(0xffffff, alpha));
}

void Sparkle(Canvas2D& c, Point o, float r, const Rgba& color) {
    Path p = Path().Star(o, r, r * 0.28f, 4, -90);
    // The glow goes under the star and takes 0.6 of the colour's own alpha, so a sparkle at 0.9
    // glows at 0.54 and both fade together.
    c.Glow(p, color.WithAlpha(color.a * 0.6f), r * 0.8f);
    c.Fill(p, color);
}

// A "bean" runner: round head, capsule body, swinging limbs, standing on `feet`.
void Runner(Canvas2D& c, Point feet, float h, const Rgba& color, float stride,
            bool grounded = true) {
    // All sizes are fractions of `h`, and the head ends about 1.015 h above `feet`, so `h` is in
    // effect the full height. The sign of `stride` picks which leg leads and its size sets how far
    // the limbs swing: at h = 84 and stride 1.3 each foot lands about 17 from the centre line.
    // Parts are painted from back to front, so the order of the calls decides what overlaps.
    const Rgba dark = color.Darker(0.35f);
    if (grounded) SoftShadow(c, feet, h * 0.26f, h * 0.07f);
    const float x = feet.x;
    const Point hip{x, feet.y - h * 0.36f};
    // Legs, back one darker.
    c.Line(hip, {x - h * 0.16f * stride, feet.y - h * 0.04f}, h * 0.14f, dark);
    c.Line(hip, {x + h * 0.16f * stride, feet.y - h * 0.05f}, h * 0.14f, color);
    // Back arm, body, front arm.
    const Point shoulder{x, feet.y - h * 0.6f};
    // The arms take the opposite sign to the leg of the same shade, so arm and leg swing against
    // each other as in a real run.
    c.Line(shoulder, {x + h * 0.2f * stride, feet.y - h * 0.44f}, h * 0.11f, dark);
    // The outline is the same line drawn first and wider, 0.39 h against 0.34 h, which leaves a
    // dark rim of 0.025 h on each side. The head below gets its rim in the same way from two
    // circles.
    c.Line({x, feet.y - h * 0.38f}, shoulder, h * 0.34f + h * 0.05f, dark);
    c.Line({x, feet.y - h * 0.38f}, shoulder, h * 0.34f,
           Paint::Linear({x - h * 0.17f, 0}, {x + h * 0.17f, 0}, color.Lighter(0.25f), color));
    c.Line(shoulder, {x - h * 0.22f * stride, feet.y - h * 0.42f}, h * 0.11f, color);
    // Head.
    const Point head{x, feet.y - h * 0.85f};
    c.FillCircle(head, h * 0.165f, dark);
    c.FillCircle(head, h * 0.14f,
                 Paint::Radial({head.x - h * 0.05f, head.y - h * 0.05f}, h * 0.2f,
                               color.Lighter(0.45f), color));
}

void Robot(Canvas2D& c, Point o, float s, const Rgba& body, float turn) {
    // Everything up to Restore turns by `turn` degrees about `o`, the shadow included, so the
    // shapes below can be laid out as if the robot stood upright.
    c.Save();
    c.RotateAbout(o, turn);
    SoftShadow(c, {o.x, o.y + s * 0.52f}, s * 0.55f, s * 0.12f, 0.3f);
    // Wheels.
    for (float side : {-1.0f, 1.0f})
        c.FillRoundedRect({o.x + side * s * 0.5f - s * 0.12f, o.y - s * 0.05f, s * 0.24f, s * 0.5f},
                          s * 0.1f, Hex(0x1b2233));
    // Body.
    const RectF b{o.x - s * 0.45f, o.y - s * 0.35f, s * 0.9f, s * 0.8f};
    const Path shell = Path().RoundedRect(b, s * 0.22f);
    // The negative inset grows the rectangle by 0.04 s on each side, so this darker copy shows as
    // an outline once the shell is painted over it. It also covers the inner part of the wheels,
    // which run from 0.38 s to 0.62 s off centre while the shell ends at 0.45 s.
    c.Fill(Path().RoundedRect(b.Inset(-s * 0.04f), s * 0.25f), body.Darker(0.5f));
    c.Fill(shell, Vertical(b.y, b.bottom(), body.Lighter(0.35f), body.Darker(0.1f)));
    c.InnerShadow(shell, Hex(0xffffff, 0.5f), {0, s * 0.05f}, s * 0.04f);
    // Visor and eyes.
    const RectF v{o.x - s * 0.32f, o.y - s * 0.22f, s * 0.64f, s * 0.3f};
    c.FillRoundedRect(v, s * 0.12f, Hex(0x14213d));
    for (float side : {-1.0f, 1.0f}) {
        const Point e{o.x + side * s * 0.14f, o.y - s * 0.07f};
        // The glow is painted before the eye disc so that the disc stays crisp on top of its own
        // halo.
        c.Glow(Path().Circle(e, s * 0.06f), Hex(0x7df9ff, 0.9f), s * 0.12f);
        c.FillCircle(e, s * 0.065f, Hex(0xbffcff));
    }
    // Antenna.
    c.Line({o.x, b.y}, {o.x, b.y - s * 0.22f}, s * 0.06f, body.Darker(0.5f));
    c.FillCircle({o.x, b.y - s * 0.25f}, s * 0.08f, Hex(0xff6b5b));
    c.FillCircle({o.x - s * 0.025f, b.y - s * 0.275f}, s * 0.025f, Hex(0xffffff, 0.8f));
    c.Restore();
}

// A knife with its tip at `tip`, the handle towards `towards` degrees.
void Knife(Canvas2D& c, Point tip, float towards, float length) {
    c.Save();
    // From here the tip is the origin and the knife is laid out down the y axis. Taking 90 off
    // makes that axis point along `towards`: 90 needs no turn and hangs the handle straight down,
    // while 30 turns the knife by -60. Move before turning, or the tip itself would swing away
    // from `tip`.
    c.Translate(tip.x, tip.y);
    c.Rotate(towards - 90);
    const float L = length, w = length * 0.16f;
    // Blade (tip at 0, base at 0.52 L): one straight edge, one curved.
    Path blade;
    // The side at positive x is the curved edge; the side at negative x runs straight up to 0.12 L
    // and then slants to the tip.
    blade.MoveTo({0, 0});
    blade.QuadTo({w * 0.62f, L * 0.1f}, {w * 0.5f, L * 0.52f});
    blade.LineTo({-w * 0.5f, L * 0.52f});
    blade.LineTo({-w * 0.45f, L * 0.12f});
    blade.Close();
    c.DropShadow(blade, {Hex(0x000000, 0.25f), {3, 4}, 5});
    c.Fill(blade, Hex(0x5b6577));
    // Scaling works about the origin, which here is the tip, so the bright copy needs no
    // re-centring: it narrows to 0.8, shortens to 0.97 and drops 0.01 L, leaving the dark blade as
    // a rim. Its base lands at about 0.514 L, under the guard that starts at 0.5 L.
    c.Fill(blade.Transformed(
               art::Affine::Scaling(0.8f, 0.97f).Then(art::Affine::Translation(0, L * 0.01f))),
           Paint::Linear({-w * 0.5f, 0}, {w * 0.5f, 0}, Hex(0xffffff), Hex(0xaab6c6)));
    c.Line({w * 0.1f, L * 0.1f}, {w * 0.12f, L * 0.48f}, w * 0.12f, Hex(0xffffff, 0.8f));
    // Guard and handle.
    c.FillRoundedRect({-w * 0.85f, L * 0.5f, w * 1.7f, L * 0.07f}, L * 0.03f, Hex(0x3a2a1c));
    c.FillRoundedRect({-w * 0.8f, L * 0.505f, w * 1.6f, L * 0.05f}, L * 0.025f,
                      Vertical(L * 0.5f, L * 0.56f, Hex(0xffd86b), Hex(0xc98a16)));
    // The handle runs from 0.57 L, where the dark guard ends, to 1.0 L, so `length` is the whole
    // knife from tip to butt.
    const RectF handle{-w * 0.42f, L * 0.57f, w * 0.84f, L * 0.43f};
    c.FillRoundedRect(handle.Inset(-L * 0.012f), w * 0.45f, Hex(0x2a1a10));
    c.FillRoundedRect(handle, w * 0.4f,
                      Paint::Linear({-w * 0.42f, 0}, {w * 0.42f, 0}, Hex(0x8a4b2a), Hex(0x4e2814)));
    // Three grooves at 0.66, 0.76 and 0.86 L. They stop at 0.38 w, inside the handle's 0.42 w, and
    // the butt caps keep the ends from reaching past that.
    for (int i = 0; i < 3; ++i) {
        const float y = L * (0.66f + 0.1f * static_cast<float>(i));
        c.Line({-w * 0.38f, y}, {w * 0.38f, y + L * 0.02f}, L * 0.018f, Hex(0x2a1a10, 0.7f),
               LineCap::Butt);
    }
    c.Restore();
}

void Wood(Canvas2D& c, Point o, float r) {
    // Bark first at the full radius, then the face at 0.93 r, so the bark stays visible as a ring.
    // The rings and grain go on last.
    c.DropShadow(Path().Circle(o, r), {Hex(0x3d1f00, 0.45f), {0, 8}, 16});
    c.FillCircle(o, r, Hex(0x6b3a16));
    c.FillCircle(o, r * 0.93f,
                 Paint::Radial({o.x - r * 0.25f, o.y - r * 0.3f}, r * 1.2f,
                               {{0, Hex(0xf2c48a)}, {0.6f, Hex(0xd49a5a)}, {1, Hex(0xb0733a)}}));
    // Rings sit at sixths of the face radius: for r = 96 the face is about 89 and the rings are
    // about 15 apart. The loop stops at 5 because the sixth would fall on the rim, which gets its
    // own heavier stroke below.
    for (int i = 1; i <= 5; ++i)
        c.StrokeCircle(o, r * 0.93f * static_cast<float>(i) / 6.0f, 2.2f, Hex(0x8a5424, 0.28f));
    for (int i = 0; i < 7; ++i) {
        // Each grain arc is 40 degrees long and starts 51 degrees after the last, while the radius
        // grows from 0.3 r to 0.84 r. They spiral outwards instead of lining up, and stay inside
        // the face.
        const float a0 = static_cast<float>(i) * 51 + 10,
                    rr = r * (0.3f + 0.09f * static_cast<float>(i));
        c.StrokeArc(o, rr, a0, a0 + 40, 2.5f, Hex(0x7a4418, 0.3f));
    }
    c.StrokeCircle(o, r * 0.93f, 4, Hex(0x5a2e0e, 0.6f));
    c.FillCircle(o, r * 0.07f, Hex(0x7a4418));
    c.StrokeArc(o, r * 0.8f, 200, 250, 6, Hex(0xffffff, 0.35f));
}

void Apple(Canvas2D& c, Point o, float r) {
    // Three overlapping circles make one path, so the drop shadow follows the joined outline. The
    // body is wider than `r` suggests: 0.42 r plus 0.72 r gives 1.14 r to each side, about 34 for
    // r = 30.
    Path body;
    body.Circle({o.x - r * 0.42f, o.y}, r * 0.72f);
    body.Circle({o.x + r * 0.42f, o.y}, r * 0.72f);
    body.Circle({o.x, o.y + r * 0.2f}, r * 0.75f);
    c.DropShadow(body, {Hex(0x000000, 0.25f), {0, r * 0.12f}, r * 0.2f});
    c.Fill(body, Paint::Radial({o.x - r * 0.35f, o.y - r * 0.35f}, r * 1.4f, Hex(0xff7b6b),
                               Hex(0xc81e1e)));
    c.Line({o.x, o.y - r * 0.55f}, {o.x + r * 0.1f, o.y - r * 1.05f}, r * 0.14f, Hex(0x5a3a1a));
    c.Fill(Path().Ellipse({o.x + r * 0.38f, o.y - r * 0.9f}, r * 0.3f, r * 0.14f), Hex(0x5dbb4a));
    c.FillEllipse({o.x - r * 0.42f, o.y - r * 0.25f}, r * 0.16f, r * 0.1f, Hex(0xffffff, 0.7f));
}

Path RoundedSquare(Point o, float s, float r) {
    return Path().RoundedRect({o.x - s / 2, o.y - s / 2, s, s}, r);
}

// `o` is the centre and `s` the side of the square. The pair of Save and Restore keeps the turn
// from leaking into the next block.
void Block(Canvas2D& c, Point o, float s, const Rgba& color, float turn = 0) {
    c.Save();
    c.RotateAbout(o, turn);
    const Path p = RoundedSquare(o, s, s * 0.18f);
    c.DropShadow(p, {Hex(0x000000, 0.28f), {0, s * 0.08f}, s * 0.12f});
    c.Fill(p, color.Darker(0.3f));
    // The face is 0.86 s wide and sits 0.04 s above the centre, so the dark base shows 0.03 s at
    // the top, 0.07 s at the sides and 0.11 s at the bottom. The uneven rim is what makes the
    // block look thick.
    const Path face = RoundedSquare({o.x, o.y - s * 0.04f}, s * 0.86f, s * 0.14f);
    c.Fill(face, Vertical(o.y - s / 2, o.y + s / 2, color.Lighter(0.3f), color));
    c.InnerShadow(face, Hex(0xffffff, 0.55f), {0, s * 0.06f}, s * 0.05f);
    c.Restore();
}

void Stone(Canvas2D& c, Point o, float s, float turn) {
    c.Save();
    c.RotateAbout(o, turn);
    const Path p = Path().Polygon({{o.x - s * 0.5f, o.y - s * 0.2f},
                                   {o.x - s * 0.2f, o.y - s * 0.5f},
                                   {o.x + s * 0.35f, o.y - s * 0.45f},
                                   {o.x + s * 0.5f, o.y},
                                   {o.x + s * 0.3f, o.y + s * 0.45f},
                                   {o.x - s * 0.35f, o.y + s * 0.45f}});
    c.DropShadow(p, {Hex(0x000000, 0.3f), {0, s * 0.1f}, s * 0.12f});
    c.Fill(p, Hex(0x4a4f5e));
    // Stroking in the fill colour widens the dark outline by 0.04 s beyond the polygon, which
    // leaves more rim around the lighter face painted next.
    c.Stroke(p, s * 0.08f, Hex(0x4a4f5e));
    // The polygon's points are in scene coordinates, so scaling by 0.86 also pulls it towards the
    // scene's origin. Adding 0.14 of `o` brings the centre back: an x of 118 becomes 101.48, plus
    // 16.52 is 118 again. The extra 0.04 s lifts the face a little, and if the scale changes the
    // 0.14 must change with it.
    c.Fill(p.Transformed(art::Affine::Scaling(0.86f, 0.86f)
                             .Then(art::Affine::Translation(o.x * 0.14f, o.y * 0.14f - s * 0.04f))),
           Vertical(o.y - s * 0.5f, o.y + s * 0.5f, Hex(0xb9bfcc), Hex(0x7b8294)));
    c.Line({o.x - s * 0.1f, o.y - s * 0.1f}, {o.x + s * 0.12f, o.y + s * 0.12f}, s * 0.05f,
           Hex(0x4a4f5e, 0.6f));
    c.Restore();
}

}  // namespace

void PaintScene(Canvas2D& c, const RectF& area, Scene scene) {
    // The larger side decides the scale, so the square covers the area and the rest hangs over. An
    // 800 × 400 area gives s = 2 and an 800 × 800 picture, with 200 too much above and below.
    // Nothing is clipped here; the caller's clip has to trim it.
    const float s = std::max(area.w, area.h) / 400.0f;
    const Point o = area.centre();
    c.Save();
    // The offset is in the caller's units, so it must come before the scale. It puts the scene's
    // middle, 200, 200, on the centre of the area.
    c.Translate(o.x - 200 * s, o.y - 200 * s);
    c.Scale(s);
    // Called directly, so `scene` must point to a painter. The Save and Restore around it put the
    // caller's transform back.
    scene(c);
    c.Restore();
}

// The crowd game: a crowd of little runners pouring down a road towards the viewer.
void CrowdScene(Canvas2D& c) {
    // Painted from far to near: sky, field, road, gate, then the runners. Each layer covers the
    // lower edge of the one behind it, so a new item has to go in at its own depth.
    c.FillRect({0, 0, 400, 400}, Vertical(0, 170, Hex(0xffc2a8), Hex(0xff9478)));
    Cloud(c, {76, 86}, 0.8f);
    Cloud(c, {318, 70}, 0.6f, 0.8f);
    // Grass and the road in perspective.
    c.FillRect({0, 150, 400, 250}, Vertical(150, 400, Hex(0x9be27a), Hex(0x4fae3f)));
    const Path road = Path().Polygon({{168, 150}, {232, 150}, {380, 400}, {20, 400}});
    c.Fill(road, Vertical(150, 400, Hex(0xf4f1ee), Hex(0xd9d4d0)));
    c.Line({168, 150}, {20, 400}, 5, Hex(0xffffff));
    c.Line({232, 150}, {380, 400}, 5, Hex(0xffffff));
    for (int i = 0; i < 5; ++i) {
        // Squaring t bunches the dashes near the horizon and stretches them towards the viewer.
        // The first runs from about y 150.6 to 154.9, the last from about 330.6 to 370.9.
        const float t0 = static_cast<float>(i) / 5.0f + 0.05f, t1 = t0 + 0.09f;
        c.Line({200, 150 + 250 * t0 * t0}, {200, 150 + 250 * t1 * t1}, 3 + 5 * t0,
               Hex(0xffc857, 0.9f), LineCap::Butt);
    }
    // The finish gate.
    for (float x : {150.0f, 250.0f}) c.Line({x, 150}, {x, 104}, 6, Hex(0x5a3a2a));
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 2; ++j)
            c.FillRect({150 + static_cast<float>(i) * 10, 100 + static_cast<float>(j) * 9, 10, 9},
                       (i + j) % 2 ? Hex(0x1f1f24) : Hex(0xffffff));
    // The crowd: rows from the back (small) to the front (large).
    const std::array<int, 6> counts{4, 5, 6, 6, 5, 3};
    const std::array<Rgba, 3> tints{Hex(0xff5a4a), Hex(0xff7a5c), Hex(0xf2453d)};
    // Counts on across the rows and is never reset, so the jitter, tint and leading leg vary over
    // the whole crowd instead of repeating in each row.
    int k = 0;
    for (int row = 0; row < 6; ++row) {
        const float t = static_cast<float>(row) / 5.0f;
        // From the back row to the front, y goes from 190 to 368, the height from 30 to 74 and the
        // half width from 40 to 160. The spread widens along with the road, which keeps the
        // runners on it, and painting the back first lets nearer runners overlap farther ones.
        const float y = 190 + t * 178, h = 30 + t * 44;
        const float half = 40 + t * 120;
        for (int i = 0; i < counts[row]; ++i, ++k) {
            // Spreads the row evenly from 0 to 1. A row of one would divide by zero, so it is
            // placed in the middle instead.
            const float u = counts[row] == 1
                                ? 0.5f
                                : static_cast<float>(i) / static_cast<float>(counts[row] - 1);
            const float x = 200 - half + 2 * half * u + Jitter(k, 1) * 8;
            Runner(c, {x, y + Jitter(k, 2) * 5}, h, tints[static_cast<size_t>(k) % tints.size()],
                   (k % 2 ? 1.0f : -1.0f));
        }
    }
}

// The mini-bot arena: three little robots following one glowing trail.
void MinibotScene(Canvas2D& c) {
    c.FillRect({0, 0, 400, 400}, Paint::Radial({200, 180}, 320, Hex(0x2f6fb8), Hex(0x122a55)));
    // The loop includes 10 so that the grid also has lines on the far edges, at 400.
    for (int i = 0; i <= 10; ++i) {
        const float p = static_cast<float>(i) * 40;
        c.Line({p, 0}, {p, 400}, 1.5f, Hex(0x9fd4ff, 0.14f), LineCap::Butt);
        c.Line({0, p}, {400, p}, 1.5f, Hex(0x9fd4ff, 0.14f), LineCap::Butt);
    }
    c.StrokeRoundedRect({18, 18, 364, 364}, 40, 5, Hex(0x7fd4ff, 0.35f));
    // The trail: an S from the lower left to the upper right.
    std::vector<Point> trail;
    for (int i = 0; i <= 60; ++i) {
        const float t = static_cast<float>(i) / 60.0f;
        // A straight climb from 40, 320 to 350, 110 with one full sine wave of height 44 added to
        // y, which bends it into the S. With 61 points the pieces are short enough to look like a
        // curve.
        trail.push_back({40 + t * 310, 320 - t * 210 + std::sin(t * kPi * 2) * 44});
    }
    // Glow takes a path, so the points are first turned into an outline 30 wide. The wide
    // translucent line and the thin bright one on top then build up the lit core.
    c.Glow(art::LineOutline(trail, 30), Hex(0x4ff3ff, 0.55f), 22);
    c.Polyline(trail, 22, Hex(0x4ff3ff, 0.45f));
    c.Polyline(trail, 8, Hex(0xe0feff, 0.95f));
    // Robots along it, the leader in front.
    auto at = [&](float t) {
        // The same formula as the trail above; change both together, or the robots leave the line.
        // For example t = 0.22 gives about 108, 317.
        return Point{40 + t * 310, 320 - t * 210 + std::sin(t * kPi * 2) * 44};
    };
    // The sizes grow from 56 to 80 along the trail, and the leader is painted last so that it
    // stays on top if they overlap.
    Robot(c, at(0.22f), 56, Hex(0xd8e3f0), -10);
    Robot(c, at(0.5f), 66, Hex(0x5aa9e6), 8);
    Robot(c, at(0.8f), 80, Hex(0xffa94d), -6);
    Sparkle(c, {60, 70}, 10, Hex(0xffffff, 0.9f));
    Sparkle(c, {330, 300}, 8, Hex(0xffffff, 0.8f));
}

// The snowball arena: a figure rolling a huge snowball across the snow.
void SnowballScene(Canvas2D& c) {
    c.FillRect({0, 0, 400, 400}, Vertical(0, 260, Hex(0x7fd8ea), Hex(0xd6f6fb)));
    // Far hills with pines.
    c.Fill(Path().Ellipse({90, 250}, 170, 70), Hex(0xeaf8fc));
    // The hills reach below the snow line; the snow field painted later covers their lower parts.
    c.Fill(Path().Ellipse({330, 240}, 150, 60), Hex(0xf3fbfe));
    for (int i = 0; i < 5; ++i) {
        const float x = 30 + static_cast<float>(i) * 85 + Jitter(i, 5) * 14,
                    y = 205 + Jitter(i, 6) * 10;
        // Sizes vary from 0.55 to 1.05. Each tree is three triangles 30 s tall whose tops rise by
        // 14 s, so each tier overlaps the one below by 16 s and no sky shows between them.
        const float s = 0.8f + 0.25f * Jitter(i, 7);
        for (int j = 0; j < 3; ++j) {
            const float w = (26 - 6 * static_cast<float>(j)) * s,
                        top = y - (30 + 14 * static_cast<float>(j)) * s;
            c.FillPolygon(
                std::vector<Point>{{x, top}, {x + w, top + 30 * s}, {x - w, top + 30 * s}},
                Hex(0x2f8f83));
        }
    }
    // Snow field.
    Path ground;
    ground.MoveTo({0, 260});
    ground.CubicTo({120, 235}, {260, 290}, {400, 255});
    ground.LineTo({400, 400});
    ground.LineTo({0, 400});
    c.Fill(ground, Vertical(250, 400, Hex(0xffffff), Hex(0xcdeaf4)));
    // The track the ball left.
    c.Fill(Path().Polygon({{0, 330}, {190, 300}, {200, 342}, {0, 380}}), Hex(0xb5dcea, 0.6f));
    // The snowball.
    const Point o{266, 258};
    const float R = 92;
    SoftShadow(c, {o.x, o.y + R * 0.92f}, R * 0.95f, R * 0.18f, 0.2f);
    const Path ball = Path().Circle(o, R);
    c.Fill(ball, Paint::Radial({o.x - R * 0.35f, o.y - R * 0.4f}, R * 1.5f, Hex(0xffffff),
                               Hex(0xa9cfe0)));
    c.InnerShadow(ball, Hex(0x6fa4c0, 0.45f), {-R * 0.18f, -R * 0.16f}, R * 0.3f);
    for (int i = 0; i < 9; ++i) {
        // The absolute value keeps the distance between 0.3 R and 0.75 R. With an arc radius of
        // 0.12 R a mark reaches 0.87 R at the most, so none crosses the ball's edge.
        const Point p =
            Polar(o, R * (0.3f + 0.45f * std::fabs(Jitter(i, 9))), static_cast<float>(i) * 40 + 10);
        c.StrokeArc(p, R * 0.12f, 20, 110, 3, Hex(0x9cc4d8, 0.6f));
    }
    c.FillEllipse({o.x - R * 0.4f, o.y - R * 0.45f}, R * 0.22f, R * 0.12f, Hex(0xffffff, 0.9f));
    // The roller: a kid in a red coat pushing with both arms.
    const Point feet{132, 330};
    // The body is placed from `feet` and `h`, but the hands from the ball's centre and radius.
    // Moving the ball therefore stretches the arms, and the figure has to move with it.
    const float h = 116;
    SoftShadow(c, feet, 34, 8);
    const Rgba coat = Hex(0xff5a4a), dark = Hex(0xb8322e);
    c.Line({feet.x - 6, feet.y - h * 0.35f}, {feet.x - 26, feet.y - 4}, 15, Hex(0x23355c));
    c.Line({feet.x + 2, feet.y - h * 0.35f}, {feet.x + 14, feet.y - 2}, 15, Hex(0x2e4577));
    c.Line({feet.x - 4, feet.y - h * 0.4f}, {feet.x + 10, feet.y - h * 0.68f}, 40, dark);
    c.Line({feet.x - 4, feet.y - h * 0.4f}, {feet.x + 10, feet.y - h * 0.68f}, 34, coat);
    c.Line({feet.x + 12, feet.y - h * 0.64f}, {o.x - R + 6, o.y - 8}, 12, dark);
    c.Line({feet.x + 8, feet.y - h * 0.58f}, {o.x - R + 4, o.y + 14}, 12, coat);
    // The glove heights repeat the y values at which the two arms end. The arms stop at slightly
    // different x, 2 apart, and a radius of 8 covers both ends.
    for (float y : {o.y - 8, o.y + 14}) c.FillCircle({o.x - R + 4, y}, 8, Hex(0xffd166));
    const Point head{feet.x + 16, feet.y - h * 0.86f};
    c.Line({head.x - 16, head.y + 18}, {head.x + 16, head.y + 20}, 10, Hex(0x4ecdc4));  // scarf
    c.FillCircle(head, 20, Hex(0xffd7b0));
    c.FillCircle({head.x + 8, head.y - 2}, 3, Hex(0x1f1f24));
    // From 180 to 360 degrees is the upper half of the circle, and 22 against the head's 20 makes
    // the hat stand out a little all round.
    c.Fill(Path().Sector(head, 22, 0, 180, 360), Hex(0x4ecdc4));  // hat
    c.FillCircle({head.x - 4, head.y - 24}, 7, Hex(0xffffff));
    // Snowflakes.
    for (int i = 0; i < 14; ++i)
        c.FillCircle({20 + static_cast<float>(i) * 27 + Jitter(i, 3) * 8,
                      30 + std::fabs(Jitter(i, 4)) * 150},
                     2.5f + std::fabs(Jitter(i, 8)) * 2.5f, Hex(0xffffff, 0.9f));
}

// The dash game: a cube leaping between stone pillars at dusk.
void DashScene(Canvas2D& c) {
    c.FillRect({0, 0, 400, 400}, Vertical(0, 400, Hex(0x4b2a9e), Hex(0xd77ad9)));
    c.Glow(Path().Circle({300, 110}, 42), Hex(0xffe9a8, 0.6f), 50);
    c.FillCircle({300, 110}, 40, Hex(0xfff1c4));
    for (int i = 0; i < 16; ++i)
        c.FillCircle({std::fabs(Jitter(i, 11)) * 400, std::fabs(Jitter(i, 12)) * 180},
                     1.5f + std::fabs(Jitter(i, 13)) * 1.5f, Hex(0xffffff, 0.75f));
    // Far pillars.
    for (int i = 0; i < 6; ++i) {
        // Pillars are 44 wide every 72, leaving gaps of 28, and the first starts at -10 so that
        // the row runs in from the edge. The tops vary between 210 and 290.
        const float x = static_cast<float>(i) * 72 - 10, top = 250 + Jitter(i, 14) * 40;
        c.FillRoundedRect({x, top, 44, 400 - top}, 6, Hex(0x3b1f78, 0.55f));
    }
    // Near pillars of stone.
    auto pillar = [&](float x, float w, float top) {
        // The height runs to y = 420, past the 400 square, so the bottom edge of the pillar stays
        // out of the picture.
        const RectF r{x, top, w, 420 - top};
        const Path p = Path().RoundedRect(r, {10, 10, 0, 0});
        c.DropShadow(p, {Hex(0x1a0b3d, 0.45f), {6, 6}, 10});
        c.Fill(p, Paint::Linear({x, 0}, {x + w, 0}, Hex(0xc3c9d6), Hex(0x7d8597)));
        c.Save();
        // Ten rows are drawn whatever the height, so for the tallest pillar they run on to about y
        // 502; the clip cuts them to the stone and its rounded corners. It is lifted again before
        // the cap, which sticks out 6 on each side and would otherwise be cut off.
        c.Clip(p);
        for (int row = 0; row < 10; ++row) {
            const float y = top + 18 + static_cast<float>(row) * 26;
            c.Line({x, y}, {x + w, y}, 3, Hex(0x4f5566, 0.45f), LineCap::Butt);
            // Upright joints switch between 0.35 and 0.7 of the width from row to row, so that
            // they don't line up, as in laid stone.
            const float off = row % 2 ? w * 0.35f : w * 0.7f;
            c.Line({x + off, y}, {x + off, y + 26}, 3, Hex(0x4f5566, 0.45f), LineCap::Butt);
        }
        c.Restore();
        c.FillRoundedRect({x - 6, top - 6, w + 12, 20}, 8,
                          Vertical(top - 6, top + 14, Hex(0xe4e8ef), Hex(0x9aa2b3)));
        c.FillRoundedRect({x + 4, top + 14, w - 8, 8}, 4, Hex(0x7bc950, 0.85f));  // moss
    };
    pillar(14, 92, 300);
    pillar(160, 86, 250);
    pillar(300, 100, 290);
    // The jump arc, then the cube.
    for (int i = 0; i < 9; ++i) {
        // Dividing by 9 keeps t below 1, so the last dot is at t = 0.89. Dots grow from 3 to about
        // 5.7 and from alpha 0.25 to about 0.69 along the way, which shows the direction of the
        // leap.
        const float t = static_cast<float>(i) / 9.0f;
        const Point p{70 + t * 130, 290 - std::sin(t * kPi * 0.85f) * 150};
        c.FillCircle(p, 3 + t * 3, Hex(0xffffff, 0.25f + 0.5f * t));
    }
    const Point o{212, 128};
    c.Save();
    c.RotateAbout(o, 22);
    const Path cube = RoundedSquare(o, 74, 14);
    c.Glow(cube, Hex(0xffd166, 0.7f), 26);
    // The dark square is 6 larger than the cube, so a rim of 3 is left after the next fill. It
    // must come after the glow and before the gold, and the face is drawn inside the same tilt so
    // that it turns with the cube.
    c.Fill(RoundedSquare(o, 80, 16), Hex(0x9a4f00));
    c.Fill(cube, Vertical(o.y - 37, o.y + 37, Hex(0xffe486), Hex(0xff9f1c)));
    c.InnerShadow(cube, Hex(0xffffff, 0.6f), {0, 6}, 4);
    c.FillRoundedRect({o.x - 22, o.y - 12, 12, 18}, 6, Hex(0x3b1f00));
    c.FillRoundedRect({o.x + 10, o.y - 12, 12, 18}, 6, Hex(0x3b1f00));
    c.StrokeArc({o.x, o.y + 8}, 14, 30, 150, 5, Hex(0x3b1f00));
    c.Restore();
    for (int i = 0; i < 3; ++i) {
        const float y = 120 + static_cast<float>(i) * 18;
        c.Line({140 - static_cast<float>(i) * 8, y + 10}, {166 - static_cast<float>(i) * 4, y}, 4,
               Hex(0xffffff, 0.6f));
    }
}

// The keeper game: a guard holding up a shield over a little friend as stones rain down.
void KeeperScene(Canvas2D& c) {
    c.FillRect({0, 0, 400, 400}, Vertical(0, 300, Hex(0x8fd3ff), Hex(0xdff4ff)));
    Cloud(c, {330, 70}, 0.7f);
    Path hill;
    hill.MoveTo({0, 300});
    hill.CubicTo({120, 262}, {280, 272}, {400, 292});
    hill.LineTo({400, 400});
    hill.LineTo({0, 400});
    c.Fill(hill, Vertical(290, 400, Hex(0x9be27a), Hex(0x4fae3f)));
    // The friend with a balloon.
    const Point kid{258, 330};
    // The string goes first, so the balloon covers its top end and the runner its lower one.
    c.Line({kid.x + 8, kid.y - 40}, {kid.x + 30, kid.y - 118}, 2.5f, Hex(0x555555));
    const Path balloon = Path().Ellipse({kid.x + 34, kid.y - 140}, 22, 27);
    c.Fill(balloon, Paint::Radial({kid.x + 26, kid.y - 150}, 34, Hex(0xff9f9f), Hex(0xe0302a)));
    c.FillEllipse({kid.x + 26, kid.y - 150}, 6, 9, Hex(0xffffff, 0.6f));
    Runner(c, kid, 62, Hex(0xffa94d), 0.4f);
    // The guard, shield raised.
    const Point feet{170, 338};
    const float h = 112;
    const Rgba armour = Hex(0x4f7cc9);
    SoftShadow(c, feet, 32, 8);
    c.Line({feet.x - 8, feet.y - h * 0.35f}, {feet.x - 18, feet.y - 4}, 16, Hex(0x2a3f6e));
    c.Line({feet.x + 8, feet.y - h * 0.35f}, {feet.x + 18, feet.y - 4}, 16, Hex(0x2a3f6e));
    // Body outline by the wider-line trick: 44 under 38 leaves 3 on each side.
    c.Line({feet.x, feet.y - h * 0.38f}, {feet.x, feet.y - h * 0.64f}, 44, armour.Darker(0.4f));
    c.Line({feet.x, feet.y - h * 0.38f}, {feet.x, feet.y - h * 0.64f}, 38,
           Paint::Linear({feet.x - 19, 0}, {feet.x + 19, 0}, armour.Lighter(0.3f), armour));
    const Point head{feet.x, feet.y - h * 0.87f};
    c.FillCircle(head, 21, Hex(0xffd7b0));
    c.Fill(Path().Sector(head, 23, 0, 180, 360), Hex(0xb9c3d0));  // helmet
    c.FillRect({head.x - 23, head.y - 3, 46, 6}, Hex(0x8e9aad));
    c.FillCircle({head.x + 7, head.y + 6}, 3, Hex(0x1f1f24));
    // The raised arm ends 1.4 h above the feet, at about 206, 181, and the shield painted later
    // partly covers the hand. The shield has its own fixed centre, so move the two together.
    c.Line({feet.x + 10, feet.y - h * 0.62f}, {feet.x + 36, feet.y - h * 1.4f}, 13,
           armour.Darker(0.2f));
    c.FillCircle({feet.x + 36, feet.y - h * 1.4f}, 9, Hex(0xffd7b0));
    // The shield: a golden-rimmed round shield tilted over both.
    const Point s{214, 150};
    c.Save();
    c.RotateAbout(s, -12);
    const Path shield = Path().Ellipse(s, 86, 30);
    c.Glow(shield, Hex(0xfff3b0, 0.9f), 24);
    // The shield is built from ellipses, largest first: dark edge, golden rim, then the blue field
    // set 3 higher so that more gold shows below than above. All of them share the tilt set just
    // before.
    c.Fill(Path().Ellipse(s, 92, 35), Hex(0x9a4f00));
    c.Fill(Path().Ellipse(s, 88, 32), Vertical(s.y - 32, s.y + 32, Hex(0xffe486), Hex(0xf29a1f)));
    c.Fill(Path().Ellipse({s.x, s.y - 3}, 70, 22),
           Vertical(s.y - 24, s.y + 20, Hex(0x7fb2ff), Hex(0x2f6fd0)));
    c.Fill(Path().Star({s.x, s.y - 3}, 16, 7, 5), Hex(0xfff3b0));
    c.Restore();
    // Stones: one bouncing off, the rest still falling.
    Stone(c, {118, 76}, 40, 15);
    Stone(c, {236, 56}, 44, -20);
    Stone(c, {328, 110}, 36, 40);
    // The points repeat the centres of the three stones above and must be kept the same. Each
    // stone gets two streaks from 50 to 32 above its centre, clear of its top.
    for (const Point& p : {Point{118, 76}, Point{236, 56}, Point{328, 110}})
        for (int i = 0; i < 2; ++i)
            c.Line({p.x - 10 + static_cast<float>(i) * 20, p.y - 50},
                   {p.x - 10 + static_cast<float>(i) * 20, p.y - 32}, 4, Hex(0xffffff, 0.7f));
    Sparkle(c, {262, 96}, 18, Hex(0xffffff));
    Sparkle(c, {176, 108}, 11, Hex(0xfff3b0));
}

// The knife game: knives stuck around a spinning wooden disc, one more on its way up.
void KnifeScene(Canvas2D& c) {
    c.FillRect({0, 0, 400, 400}, Paint::Radial({200, 170}, 300, Hex(0xffe08a), Hex(0xf29a1f)));
    c.Save();
    // Twelve rays start every 30 degrees and are 14 wide, so the gaps are slightly wider than the
    // rays. The radius of 420 reaches past the farthest corner, about 305 away.
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 30;
        c.Fill(Path().Sector({200, 170}, 420, 0, a, a + 14), Hex(0xffffff, 0.09f));
    }
    c.Restore();
    const Point o{200, 158};
    const float R = 96;
    // Knives behind the disc show their handles outside it.
    for (float a : {205.0f, 330.0f, 30.0f, 120.0f}) Knife(c, Polar(o, R * 0.5f, a), a, 136);
    // Painted after the knives, so it hides their points. The tips lie 48 from the centre and the
    // guards start at 48 + 68 = 116, so about 20 of each blade shows beyond the rim at 96 and the
    // knives look stuck in.
    Wood(c, o, R);
    Apple(c, Polar(o, R * 0.98f, 292), 19);
    // The thrown knife and its speed lines.
    Knife(c, {200, 276}, 90, 112);
    for (int i = 0; i < 3; ++i) {
        const float x = 164 + static_cast<float>(i) * 36;
        c.Line({x, 300 + static_cast<float>(i % 2) * 12}, {x, 350}, 4, Hex(0xffffff, 0.7f));
    }
}

// The rolling-ball game: a glossy ball racing along a floating track.
void RollScene(Canvas2D& c) {
    c.FillRect({0, 0, 400, 400}, Vertical(0, 400, Hex(0x6cc6ff), Hex(0xc9ecff)));
    Cloud(c, {80, 90}, 0.9f);
    Cloud(c, {310, 60}, 0.7f);
    Cloud(c, {340, 300}, 0.8f, 0.7f);
    // The track: tiles in perspective towards the top.
    for (int i = 0; i < 7; ++i) {
        // t runs from 0 at the near end to 1 at the far end. Taking 0.015 off the far end of each
        // tile leaves a gap of about 4 before the next one.
        const float t0 = static_cast<float>(i) / 7.0f,
                    t1 = static_cast<float>(i + 1) / 7.0f - 0.015f;
        auto edge = [](float t, float side) {
            // y goes from 400 up to 130 while the half width shrinks from 150 to 45, which gives
            // the perspective.
            const float y = 400 - 270 * t, w = 150 * (1 - t * 0.7f);
            return Point{200 + side * w, y};
        };
        const Path tile = Path().Polygon({edge(t0, -1), edge(t0, 1), edge(t1, 1), edge(t1, -1)});
        c.Fill(tile, i % 2 ? Hex(0xffd166) : Hex(0xff8f70));
        const Point a = edge(t0, -1), b = edge(t0, 1);
        // The tile's front side, hanging from its near edge. Its depth shrinks with distance, from
        // 14 on the first tile to 2 on the seventh, so the track also looks thinner far away.
        c.Fill(Path().Polygon({a, b, {b.x, b.y + 14 * (1 - t0)}, {a.x, a.y + 14 * (1 - t0)}}),
               Hex(0x9a4f00, 0.55f));
    }
    // Gems on the way.
    for (const Point& p : {Point{200, 170}, Point{170, 230}}) {
        const Path gem =
            Path().Polygon({{p.x, p.y - 12}, {p.x + 10, p.y}, {p.x, p.y + 12}, {p.x - 10, p.y}});
        c.Glow(gem, Hex(0xffffff, 0.8f), 10);
        c.Fill(gem, Hex(0x7c5cff));
    }
    // The ball.
    const Point o{210, 300};
    // Painted before the ball, which covers most of it; only the part below and beside the ball
    // remains visible.
    SoftShadow(c, {o.x, o.y + 48}, 46, 12, 0.3f);
    c.Fill(Path().Circle(o, 52),
           Paint::Radial({o.x - 18, o.y - 20}, 75,
                         {{0, Hex(0xffffff)}, {0.25f, Hex(0x5ad1ff)}, {1, Hex(0x1d5cc0)}}));
    c.StrokeArc(o, 40, 200, 250, 6, Hex(0xffffff, 0.7f));
    for (int i = 0; i < 3; ++i)
        c.Line({120 - static_cast<float>(i) * 6, 280 + static_cast<float>(i) * 18},
               {150, 280 + static_cast<float>(i) * 18}, 5, Hex(0xffffff, 0.75f));
}

// The block puzzle: a board of coloured blocks, one row about to clear.
void BlockScene(Canvas2D& c) {
    c.FillRect({0, 0, 400, 400}, Vertical(0, 400, Hex(0x5b3aa8), Hex(0x2c1a5e)));
    const RectF board{50, 70, 300, 300};
    c.FillRoundedRect(board.Inset(-10), 24, Hex(0x1c1040, 0.75f));
    // Six cells of 50 fill the board's 300 exactly. Changing the cell, the board or the number of
    // rows means changing the others too.
    const float cell = 50;
    const std::array<Rgba, 5> colours{Hex(0xff6b5b), Hex(0xffc83d), Hex(0x4ecdc4), Hex(0x5aa9e6),
                                      Hex(0x7bc950)};
    // The board as text, top row first: a dot is an empty cell and a digit picks a colour,
    // counting from 1. Each row needs six characters, and digits must stay within 1 to 5, the size
    // of `colours`.
    static constexpr std::array<const char*, 6> kRows{"..1..2", ".11.22", "3...24",
                                                      "33.444", "555555", "1.3325"};
    for (int r = 0; r < 6; ++r)
        for (int col = 0; col < 6; ++col) {
            const Point o{board.x + cell * (static_cast<float>(col) + 0.5f),
                          board.y + cell * (static_cast<float>(r) + 0.5f)};
            const char k = kRows[static_cast<size_t>(r)][static_cast<size_t>(col)];
            if (k == '.') {
                c.Fill(RoundedSquare(o, cell - 8, 8), Hex(0xffffff, 0.06f));
                continue;
            }
            // '1' maps to index 0, so '3' takes the third colour. Dots have already been handled
            // by the continue above and never reach this subtraction.
            Block(c, o, cell - 4, colours[static_cast<size_t>(k - '1')]);
        }
    // The full row glows.
    c.Glow(Path().RoundedRect({board.x, board.y + cell * 4, board.w, cell}, 12),
           Hex(0xffffff, 0.55f), 22);
    // A piece falling in.
    for (const Point& p : {Point{150, 22}, Point{200, 22}, Point{250, 22}, Point{200, -28}})
        Block(c, p, cell - 4, Hex(0x9b5de5).Lighter(0.2f));
    // Placed by hand at the two ends of the glowing row, which covers x 50 to 350 and y 270 to
    // 320.
    Sparkle(c, {352, 262}, 14, Hex(0xffffff));
    Sparkle(c, {46, 276}, 10, Hex(0xffffff));
}

// The snake game: a green snake winding to an apple across a checked lawn.
void SnakeScene(Canvas2D& c) {
    for (int r = 0; r < 8; ++r)
        for (int col = 0; col < 8; ++col)
            c.FillRect({static_cast<float>(col) * 50, static_cast<float>(r) * 50, 50, 50},
                       (r + col) % 2 ? Hex(0x8fd86a) : Hex(0x9fe27a));
    // The points run from tail to neck. The last one, 180, 130, lies under the head drawn at 170,
    // 130, so the end of the line doesn't show.
    std::vector<Point> body{{40, 330}, {120, 330}, {120, 230}, {250, 230}, {250, 130}, {180, 130}};
    c.DropShadow(art::LineOutline(body, 46), {Hex(0x1d5c16, 0.35f), {0, 8}, 10});
    // Three lines on the same points, each narrower than the last: 48 for the outline, 40 for the
    // skin, 12 for the light stripe. The head's two ellipses leave the same rim of 4, so the
    // outline carries on around it.
    c.Polyline(body, 48, Hex(0x2e8a22));
    c.Polyline(body, 40, Hex(0x58c43f));
    c.Polyline(body, 12, Hex(0xa6ec7a, 0.8f));
    // Spots.
    for (const Point& p :
         {Point{70, 330}, Point{120, 280}, Point{170, 230}, Point{220, 230}, Point{250, 180}})
        c.FillCircle(p, 7, Hex(0x2e8a22, 0.6f));
    // Head, eyes, tongue.
    const Point head{170, 130};
    // Painted before the head, which hides the tongue's root: it starts 26 from the centre, inside
    // the head's half width of 32.
    c.Line({head.x - 26, head.y}, {head.x - 56, head.y}, 5, Hex(0xe0302a));
    c.Line({head.x - 56, head.y}, {head.x - 64, head.y - 7}, 4, Hex(0xe0302a));
    c.Line({head.x - 56, head.y}, {head.x - 64, head.y + 7}, 4, Hex(0xe0302a));
    c.FillEllipse(head, 32, 28, Hex(0x2e8a22));
    c.FillEllipse(head, 28, 24, Vertical(head.y - 24, head.y + 24, Hex(0x8fe36a), Hex(0x4cbb3a)));
    for (float dy : {-11.0f, 11.0f}) {
        c.FillCircle({head.x - 8, head.y + dy}, 8, Hex(0xffffff));
        // The pupils sit 3 further left than the whites, so the snake looks the way it is heading,
        // towards the apple.
        c.FillCircle({head.x - 11, head.y + dy}, 4, Hex(0x1f1f24));
    }
    Apple(c, {80, 132}, 30);
    Sparkle(c, {110, 92}, 10, Hex(0xffffff));
}

// The jumping game: a runner leaping from island to island towards the sun.
void JumpScene(Canvas2D& c) {
    c.FillRect({0, 0, 400, 400}, Vertical(0, 400, Hex(0xff9a76), Hex(0xffe3a3)));
    c.Glow(Path().Circle({300, 300}, 60), Hex(0xfff1c4, 0.8f), 40);
    c.FillCircle({300, 300}, 58, Hex(0xfff1c4, 0.9f));
    Cloud(c, {90, 80}, 0.8f);
    // `o` is the centre of the turf and `w` its width. The rock starts 6 in from each side and
    // tapers to a slanted foot 0.45 w to 0.5 w down, so 54 to 60 for a width of 120. It is painted
    // first, and the turf then covers its flat top.
    auto island = [&](Point o, float w) {
        const Path top = Path().RoundedRect({o.x - w / 2, o.y - 14, w, 28}, 14);
        Path rock;
        rock.MoveTo({o.x - w / 2 + 6, o.y});
        rock.LineTo({o.x + w / 2 - 6, o.y});
        rock.LineTo({o.x + w * 0.12f, o.y + w * 0.45f});
        rock.LineTo({o.x - w * 0.12f, o.y + w * 0.5f});
        rock.Close();
        c.DropShadow(rock, {Hex(0x7a3d10, 0.35f), {0, 10}, 12});
        c.Fill(rock, Vertical(o.y, o.y + w * 0.5f, Hex(0xb07a4a), Hex(0x6b4226)));
        c.Fill(top, Vertical(o.y - 14, o.y + 14, Hex(0x9be27a), Hex(0x4fae3f)));
        c.InnerShadow(top, Hex(0xffffff, 0.5f), {0, 4}, 3);
    };
    island({80, 330}, 120);
    island({230, 250}, 110);
    island({350, 160}, 90);
    // The jump arc and the runner in the air.
    for (int i = 0; i < 8; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        // The sine lifts the arc by 120 in the middle, and the 40 t term makes it end higher than
        // it began. From 95, 310 the dots pass 155, 170 at halfway and stop at about 200, 229,
        // just below the runner's feet.
        c.FillCircle({95 + t * 120, 310 - std::sin(t * kPi) * 120 - t * 40}, 3 + t * 2,
                     Hex(0xffffff, 0.3f + 0.5f * t));
    }
    c.Save();
    c.RotateAbout({200, 170}, 15);
    // `grounded` is false because the runner is in the air and a shadow at the feet would look
    // like ground. The tilt is about a point 30 above the feet, so the body leans without moving
    // far from the end of the arc.
    Runner(c, {200, 200}, 84, Hex(0x9b5de5), 1.3f, false);
    c.Restore();
    Sparkle(c, {330, 110}, 12, Hex(0xffffff));
}

}  // namespace shellart
