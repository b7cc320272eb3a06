/*
 * Paints the shared UI pictures from vector shapes and registers them by name. A typical painter
 * opens a Canvas2D, lays its shadow first, stacks fills, inner shadows and strokes from back to
 * front, then turns the canvas into a Picture. Pieces meant to stretch get their nine-slice
 * borders after that, from the same measurements that placed their corners, so a change of
 * geometry has to reach both. The painters keep no state between calls. Those that take a size
 * measure mainly in fractions of it, while the fixed pieces use plain canvas pixels.
 */
#include "engine/art/UiArt.h"

#include "engine/art/Art.h"
#include "engine/art/Canvas2D.h"

#include <algorithm>
#include <cmath>

namespace engine::art {
namespace ui {
namespace {

// Nearest whole number, halves away from zero. It turns fractional corner measurements into the
// whole canvas pixels a nine-slice border needs.
int Round(float v) {
    return static_cast<int>(std::lround(v));
}

}  // namespace

// The colours follow the field order of ButtonStyle: face top, face bottom, lip, outline. Each of
// these kits leaves the radius at its default of 40.
ButtonStyle GoldButton() {
    return {Hex(0xffe486), Hex(0xffb21e), Hex(0xd9780c), Hex(0x9a4f00)};
}
ButtonStyle BlueButton() {
    return {Hex(0x7fcbff), Hex(0x2f86f0), Hex(0x1c5cc0), Hex(0x123e86)};
}
ButtonStyle GrayButton() {
    return {Hex(0xffffff), Hex(0xe1e5ee), Hex(0xb3bac8), Hex(0x8a92a3)};
}
ButtonStyle RedButton() {
    return {Hex(0xff9a88), Hex(0xf0504a), Hex(0xb8322e), Hex(0x7f1d1d)};
}
ButtonStyle GreenButton() {
    return {Hex(0xa6ec7a), Hex(0x4cbb3a), Hex(0x2e8a22), Hex(0x1d5c16)};
}
ButtonStyle PurpleButton() {
    return {Hex(0xd0a2ff), Hex(0x9b5de5), Hex(0x6b36b8), Hex(0x47237d)};
}

// The body is built as three nested rounded shapes: outline, lip and face. Each covers the one
// before except for the part meant to show, so the fills must stay in this order.
Picture Button(int width, int height, const ButtonStyle& s) {
    Canvas2D c(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Room around the body for its shadow: sides, top, bottom.
    const float side = std::max(4.0f, h * 0.045f), top = std::max(3.0f, h * 0.03f),
                below = std::max(8.0f, h * 0.1f);
    const RectF body{side, top, w - 2 * side, h - top - below};
    // A radius above half the body's height would make the corners overlap, so a low button
    // becomes a pill.
    const float r = std::min(s.radius, body.h * 0.5f);
    const float rim = std::max(2.5f, h * 0.022f);       // the outline
    const float lip = std::max(5.0f, body.h * 0.085f);  // depth under the face
    const Path outer = Path().RoundedRect(body, r);
    c.DropShadow(outer, {Hex(0x000000, 0.3f), {0, below * 0.45f}, below * 0.8f});
    c.Fill(outer, s.outline);
    const RectF inside = body.Inset(rim);
    // The lip fills the whole inside of the outline. The face drawn next is shorter by `lip`,
    // which leaves just the bottom band visible. Taking `rim` off the radius keeps the corners
    // concentric.
    c.FillRoundedRect(inside, r - rim, s.lip);
    const RectF face{inside.x, inside.y, inside.w, inside.h - lip};
    const Path facePath = Path().RoundedRect(face, r - rim);
    c.Fill(facePath, Paint::Vertical(face.y, face.bottom(), s.top, s.bottom));
    // The upward offset shades the face's lower edge with the lip colour, and the white one after
    // it, offset down, lights the top edge.
    c.InnerShadow(facePath, s.lip.WithAlpha(0.35f), {0, -lip * 0.6f}, lip * 0.8f);
    c.InnerShadow(facePath, Hex(0xffffff, 0.7f), {0, rim * 1.6f}, rim * 1.2f);
    // A glossy band over the upper half of the face.
    c.Save();
    // The clip keeps the gloss inside the rounded face. The Save and Restore pair confines it to
    // this one fill.
    c.Clip(facePath);
    const RectF gloss{face.x + r * 0.35f, face.y + rim * 1.5f, face.w - r * 0.7f, face.h * 0.42f};
    c.FillRoundedRect(
        gloss, std::min(r, gloss.h * 0.5f),
        Paint::Vertical(gloss.y, gloss.bottom(), Hex(0xffffff, 0.42f), Hex(0xffffff, 0.06f)));
    c.Restore();
    Picture p = c.ToPicture();
    const int across = Round(side + r + rim + 2);
    // The borders run left, bottom, right, top and must hold the shadow room, the outline and the
    // whole corner, or stretching would bend the curves. For 300 x 140 with radius 40: side 6.3,
    // top 4.2, below 14, rim 3.08 and lip 10.35 give 51 at each side, 67 at the bottom and 47 at
    // the top. That leaves 198 x 26 pixels to stretch.
    SetNineSlice(p, across, Round(below + rim + lip + r), across, Round(top + r + rim));
    return p;
}

Picture Card(int width, int height, float radius, const Rgba& fill, int margin) {
    Canvas2D c(width, height);
    const float m = static_cast<float>(margin);
    // The gap is a full margin at the sides and bottom but 0.7 of it on top, because the shadow
    // falls downwards. With margin 20 in a 176 pixel square, the card starts at (20, 14) and
    // measures 136 x 142.
    const RectF card{m, m * 0.7f, static_cast<float>(width) - 2 * m,
                     static_cast<float>(height) - m * 1.7f};
    const Path shape = Path().RoundedRect(card, radius);
    c.DropShadow(shape, {Hex(0x0a1020, 0.22f), {0, m * 0.35f}, m * 0.9f});
    // A second, tight shadow gives the card a crisp contact edge under the wide soft one.
    c.DropShadow(shape, {Hex(0x0a1020, 0.10f), {0, 1.5f}, 3});
    c.Fill(shape, fill);
    c.InnerShadow(shape, Hex(0x000000, 0.05f), {0, -3}, 4);
    Picture p = c.ToPicture();
    const int b = Round(m + radius + 2);
    // Margin plus radius plus 2 spare pixels. For margin 20 and radius 44 that is 66 on three
    // sides and 60 on top, where the gap is just 14.
    SetNineSlice(p, b, Round(m + radius + 2), b, Round(m * 0.7f + radius + 2));
    return p;
}

Picture Panel(int width, int height, float radius, const Rgba& topColor, const Rgba& bottomColor,
              const Rgba& rim) {
    Canvas2D c(width, height);
    const float m = 16;
    // With m at 16 the body has 9.6 pixels above it and 19.2 below, which the bottom and top
    // borders repeat as m * 0.6 and m * 1.2.
    const RectF body{m, m * 0.6f, static_cast<float>(width) - 2 * m,
                     static_cast<float>(height) - m * 1.8f};
    const Path shape = Path().RoundedRect(body, radius);
    c.DropShadow(shape, {Hex(0x000000, 0.45f), {0, 8}, 18});
    c.Fill(shape, Paint::Vertical(body.y, body.bottom(), topColor, bottomColor));
    c.InnerShadow(shape, Hex(0xffffff, 0.18f), {0, 6}, 4);
    // Each line's radius shrinks by the same amount as its inset, so both follow the body's
    // corners at an even distance.
    c.StrokeRoundedRect(body.Inset(3), radius - 3, 4, rim);
    // The faint inner line scales the rim's own alpha, so a translucent rim keeps its balance:
    // 0.35 becomes about 0.12.
    c.StrokeRoundedRect(body.Inset(9), radius - 9, 2, rim.WithAlpha(rim.a * 0.35f));
    Picture p = c.ToPicture();
    const int b = Round(m + radius + 4);
    SetNineSlice(p, b, Round(m * 1.2f + radius + 4), b, Round(m * 0.6f + radius + 4));
    return p;
}

Picture Pill(int width, int height, const Rgba& fill) {
    Canvas2D c(width, height);
    const float h = static_cast<float>(height);
    const Path shape = Path().RoundedRect({0, 0, static_cast<float>(width), h}, h * 0.5f);
    c.Fill(shape, fill);
    c.InnerShadow(shape, Hex(0xffffff, 0.10f), {0, 2}, 2);
    Picture p = c.ToPicture();
    // One less than half the height leaves a strip between the top and bottom borders: a height of
    // 100 gives borders of 49 and 2 rows to stretch. The floor of 1 covers heights below 4.
    const int b = std::max(1, height / 2 - 1);
    SetNineSlice(p, b, b, b, b);
    return p;
}

Picture Coin(int size) {
    Canvas2D c(size, size);
    const float s = static_cast<float>(size);
    // The centre sits a little above the middle to leave room for the shadow. At size 96 the coin
    // spans y 3.84 to 88.32.
    const Point o{s * 0.5f, s * 0.48f};
    const float R = s * 0.44f;
    c.DropShadow(Path().Circle(o, R), {Hex(0x000000, 0.35f), {0, s * 0.03f}, s * 0.05f});
    // The rim: the coin's edge, darker below.
    c.FillCircle(o, R, Paint::Vertical(o.y - R, o.y + R, Hex(0xffd54f), Hex(0xb8650a)));
    const float faceR = R * 0.86f;
    c.FillCircle({o.x, o.y - s * 0.01f}, faceR,
                 Paint::Radial({o.x - R * 0.3f, o.y - R * 0.35f}, R * 1.3f,
                               {{0, Hex(0xfff3a8)}, {0.45f, Hex(0xffc83d)}, {1, Hex(0xf29a1f)}}));
    c.StrokeCircle({o.x, o.y - s * 0.01f}, R * 0.68f, std::max(1.5f, s * 0.03f),
                   Hex(0xc7730f, 0.55f));
    // An embossed star.
    const Path star = Path().Star({o.x, o.y}, R * 0.42f, R * 0.19f, 5);
    // The darker copy, shifted down and drawn first, shows only below the star and makes it look
    // raised.
    c.Fill(star.Transformed(Affine::Translation(0, s * 0.018f)), Hex(0xb8650a, 0.7f));
    c.Fill(star, Paint::Vertical(o.y - R * 0.42f, o.y + R * 0.42f, Hex(0xfff6c8), Hex(0xffb627)));
    // Shine.
    c.StrokeArc({o.x, o.y - s * 0.01f}, R * 0.74f, 198, 245, std::max(2.0f, s * 0.045f),
                Hex(0xffffff, 0.75f));
    // The outline comes last so that it covers the edges of the shadow and the rim fill.
    c.StrokeCircle(o, R, std::max(1.5f, s * 0.025f), Hex(0x9a4f00));
    return c.ToPicture();
}

Picture Star(int size, const Rgba& face, const Rgba& edge) {
    Canvas2D c(size, size);
    const float s = static_cast<float>(size);
    const Point o{s * 0.5f, s * 0.53f};
    const Path star = Path().Star(o, s * 0.38f, s * 0.19f, 5);
    const float edgeWidth = s * 0.11f;
    Path outline = star;
    c.DropShadow(star, {Hex(0x000000, 0.3f), {0, s * 0.03f}, s * 0.06f});
    c.Fill(star, edge);
    // Strokes are centred on the path, so this one reaches 0.055 of the size outside the star. The
    // face stroke after it takes back 0.02, leaving an edge of 0.035: about 4.5 pixels at size
    // 128.
    c.Stroke(outline, edgeWidth, edge);
    c.Stroke(star, s * 0.04f, face);
    c.Fill(star, Paint::Vertical(o.y - s * 0.38f, o.y + s * 0.3f, face.Lighter(0.45f), face));
    c.InnerShadow(star, edge.WithAlpha(0.35f), {0, -s * 0.04f}, s * 0.04f);
    // A glint on the upper-left arm.
    c.FillEllipse({o.x - s * 0.1f, o.y - s * 0.12f}, s * 0.06f, s * 0.035f,
                  Hex(0xffffff, 0.7f * face.a));
    return c.ToPicture();
}

Picture Lock(int size) {
    Canvas2D c(size, size);
    const float s = static_cast<float>(size);
    const float cx = s * 0.5f;
    // The shackle: a bar bent over the body.
    std::vector<Point> bar;
    const float rr = s * 0.19f, top = s * 0.36f;
    // Each leg runs down to 0.56 of the size while the body starts at 0.47, so the body drawn
    // later hides the butt ends.
    bar.push_back({cx - rr, s * 0.56f});
    for (int i = 0; i <= 24; ++i) {
        // Sweeps from 180 to 360 degrees in 24 steps. With y pointing down the sine is negative
        // there, so the bar goes from the left leg over the top (i = 12, at top - rr) to the right
        // leg.
        const float a = (180.0f + 180.0f * static_cast<float>(i) / 24.0f) * 3.14159265f / 180.0f;
        bar.push_back({cx + rr * std::cos(a), top + rr * std::sin(a)});
    }
    bar.push_back({cx + rr, s * 0.56f});
    // The wide dark line shows as an outline at both sides of the narrower metal one: 0.0225 of
    // the size each, 3.6 pixels at 160.
    c.Polyline(bar, s * 0.12f, Hex(0x3b4658), LineCap::Butt);
    c.Polyline(bar, s * 0.075f, Paint::Vertical(top - rr, s * 0.56f, Hex(0xf3f6fa), Hex(0x8e9aad)),
               LineCap::Butt);
    // The body.
    const RectF body{s * 0.17f, s * 0.47f, s * 0.66f, s * 0.44f};
    const Path shape = Path().RoundedRect(body, s * 0.09f);
    c.DropShadow(shape, {Hex(0x000000, 0.4f), {0, s * 0.03f}, s * 0.05f});
    c.Fill(shape, Hex(0x9a4f00));
    const Path face = Path().RoundedRect(body.Inset(s * 0.025f), s * 0.07f);
    c.Fill(face, Paint::Vertical(body.y, body.bottom(), Hex(0xffe486), Hex(0xf29a1f)));
    c.InnerShadow(face, Hex(0xffffff, 0.7f), {0, s * 0.025f}, s * 0.02f);
    c.InnerShadow(face, Hex(0xb8650a, 0.5f), {0, -s * 0.03f}, s * 0.03f);
    // The keyhole.
    const Point k{cx, body.y + body.h * 0.42f};
    Path hole;
    hole.Circle(k, s * 0.055f);
    hole.Polygon({{k.x - s * 0.03f, k.y},
                  {k.x + s * 0.03f, k.y},
                  {k.x + s * 0.045f, k.y + s * 0.12f},
                  {k.x - s * 0.045f, k.y + s * 0.12f}});
    // The pale copy lies slightly lower and under the dark hole, so it shows as a lit lower lip.
    c.Fill(hole.Transformed(Affine::Translation(0, s * 0.01f)), Hex(0xffffff, 0.45f));
    c.Fill(hole, Hex(0x4a2a00));
    return c.ToPicture();
}

Picture Close(int size) {
    Canvas2D c(size, size);
    const float s = static_cast<float>(size);
    const Point o{s * 0.5f, s * 0.48f};
    const float R = s * 0.42f;
    c.DropShadow(Path().Circle(o, R), {Hex(0x000000, 0.35f), {0, s * 0.035f}, s * 0.06f});
    c.FillCircle(o, R, Hex(0xffffff));
    // The face is 0.06 of the size smaller in radius than the white disc, which leaves a white
    // ring.
    const Path face = Path().Circle(o, R - s * 0.06f);
    c.Fill(face, Paint::Vertical(o.y - R, o.y + R, Hex(0xff8f7e), Hex(0xe0443b)));
    c.InnerShadow(face, Hex(0xffffff, 0.45f), {0, s * 0.04f}, s * 0.03f);
    const float d = R * 0.36f, w = s * 0.1f;
    // Both shadow bars go down before either white bar. Otherwise the second bar's shadow would
    // darken the first where they cross.
    c.Line({o.x - d, o.y - d + s * 0.015f}, {o.x + d, o.y + d + s * 0.015f}, w,
           Hex(0x9c1f1a, 0.5f));
    c.Line({o.x + d, o.y - d + s * 0.015f}, {o.x - d, o.y + d + s * 0.015f}, w,
           Hex(0x9c1f1a, 0.5f));
    c.Line({o.x - d, o.y - d}, {o.x + d, o.y + d}, w, kWhite);
    c.Line({o.x + d, o.y - d}, {o.x - d, o.y + d}, w, kWhite);
    return c.ToPicture();
}

Picture PlayBadge(int size) {
    Canvas2D c(size, size);
    const float s = static_cast<float>(size);
    const RectF box{s * 0.08f, s * 0.07f, s * 0.84f, s * 0.8f};
    const Path shape = Path().RoundedRect(box, s * 0.22f);
    c.DropShadow(shape, {Hex(0x000000, 0.35f), {0, s * 0.035f}, s * 0.06f});
    c.Fill(shape, Hex(0x47237d));
    const Path face = Path().RoundedRect(box.Inset(s * 0.03f), s * 0.19f);
    c.Fill(face, Paint::Vertical(box.y, box.bottom(), Hex(0xc48cff), Hex(0x7b3fe4)));
    c.InnerShadow(face, Hex(0xffffff, 0.55f), {0, s * 0.035f}, s * 0.025f);
    const Point o = box.centre();
    // The triangle reaches further right than left, which brings its centre of mass, not its
    // bounding box, close to the middle of the badge.
    const Path tri = Path().Polygon({{o.x - s * 0.12f, o.y - s * 0.17f},
                                     {o.x + s * 0.19f, o.y},
                                     {o.x - s * 0.12f, o.y + s * 0.17f}});
    c.Fill(tri.Transformed(Affine::Translation(0, s * 0.02f)), Hex(0x3a1a70, 0.45f));
    c.Stroke(tri.Transformed(Affine::Translation(0, s * 0.02f)), s * 0.07f, Hex(0x3a1a70, 0.45f));
    c.Fill(tri, kWhite);
    // Stroking in the fill's colour grows the triangle by half the stroke width all round.
    c.Stroke(tri, s * 0.07f, kWhite);
    return c.ToPicture();
}

Picture Glow(int size) {
    Canvas2D c(size, size);
    const float s = static_cast<float>(size);
    // All stops are white and only the alpha falls, so the fade brings in no darker colour. It
    // reaches 0 at half the size, where the circle touches the picture's edges, so no square
    // border shows. At 256 the alpha is 0.55 about 38 pixels out and 0.16 at about 83.
    c.FillRect({0, 0, s, s}, Paint::Radial({s / 2, s / 2}, s / 2,
                                           {{0, Hex(0xffffff, 0.9f)},
                                            {0.3f, Hex(0xffffff, 0.55f)},
                                            {0.65f, Hex(0xffffff, 0.16f)},
                                            {1, Hex(0xffffff, 0)}}));
    return c.ToPicture();
}

Picture Plain(int width, int height, const Rgba& color) {
    Picture p;
    p.canvasWidth = std::max(width, 0);
    p.canvasHeight = std::max(height, 0);
    // The canvas size keeps what was asked for, while the pixel size follows the thread's paint
    // scale, as this painter uses no Canvas2D. Negative sizes have become 0 by now. The pixel
    // count must match width times height, which SavePng checks.
    p.width = ScaledPixels(p.canvasWidth, ThreadPaintScale());
    p.height = ScaledPixels(p.canvasHeight, ThreadPaintScale());
    p.pixels.assign(static_cast<size_t>(p.width) * static_cast<size_t>(p.height), color.Argb());
    return p;
}

namespace {

Picture VideoFrame() {
    Canvas2D c(880, 495);
    const Path shape = Path().RoundedRect({0, 0, 880, 495}, 36);
    c.Fill(shape, Paint::Linear({0, 0}, {880, 495}, Hex(0x2b2b3a), Hex(0x121218)));
    c.Save();
    c.Clip(shape);
    for (int i = 0; i < 9; ++i) {  // soft diagonal light bands
        // Bands start 160 apart, the first at -300. Each leans 300 to the right over the full
        // height, so the first one enters at the top-left corner. The clip trims what runs past
        // the rounded frame.
        const float x = -300.0f + static_cast<float>(i) * 160.0f;
        c.FillPolygon(std::vector<Point>{{x, 495}, {x + 60, 495}, {x + 360, 0}, {x + 300, 0}},
                      Hex(0xffffff, 0.025f));
    }
    c.Restore();
    // Inset by half the 3 pixel stroke, with the radius cut from 36 to 34.5, so the line's outer
    // edge lies exactly on the frame's.
    c.StrokeRoundedRect({1.5f, 1.5f, 877, 492}, 34.5f, 3, Hex(0xffffff, 0.12f));
    const Point o{440, 247};
    c.Glow(Path().Circle(o, 96), Hex(0x9b5de5, 0.6f), 40);
    c.FillCircle(o, 96, Hex(0xffffff, 0.94f));
    const Path tri = Path().Polygon({{o.x - 28, o.y - 44}, {o.x + 46, o.y}, {o.x - 28, o.y + 44}});
    c.Fill(tri, Hex(0x7b3fe4));
    c.Stroke(tri, 14, Hex(0x7b3fe4));
    return c.ToPicture();
}

Picture ProgressBack() {
    Canvas2D c(720, 44);
    const Path shape = Path().RoundedRect({0, 0, 720, 44}, 22);
    c.Fill(shape, Hex(0x0b1422, 0.6f));
    c.InnerShadow(shape, Hex(0x000000, 0.45f), {0, 4}, 5);
    c.InnerShadow(shape, Hex(0xffffff, 0.14f), {0, -2}, 2);
    Picture p = c.ToPicture();
    // The side borders hold the full 22 pixel round ends. Top and bottom take 21 each of the 44
    // rows, which leaves 2 to stretch.
    SetNineSlice(p, 22, 21, 22, 21);
    return p;
}

Picture ProgressFill() {
    Canvas2D c(720, 44);
    // Inset 4 pixels in a canvas the size of the track's, so the track shows around the bar. The
    // inset plus the radius of 18 gives the same 22 pixel border, and both pieces stretch alike.
    const RectF bar{4, 4, 712, 36};
    const Path shape = Path().RoundedRect(bar, 18);
    c.Fill(shape, Paint::Vertical(4, 40, Hex(0x8ff0cf), Hex(0x25b09a)));
    c.InnerShadow(shape, Hex(0x0e6b5c, 0.45f), {0, -4}, 4);
    c.Save();
    c.Clip(shape);
    c.FillRoundedRect({14, 7, 692, 12}, 6,
                      Paint::Vertical(7, 19, Hex(0xffffff, 0.6f), Hex(0xffffff, 0.1f)));
    c.Restore();
    Picture p = c.ToPicture();
    SetNineSlice(p, 22, 21, 22, 21);
    return p;
}

Picture Vibration(bool on) {
    Canvas2D c(128, 128);
    const Rgba ink = Hex(0xfff4d6);
    c.DropShadow(Path().RoundedRect({44, 22, 40, 84}, 10), {Hex(0x000000, 0.35f), {0, 4}, 6});
    c.StrokeRoundedRect({44, 22, 40, 84}, 10, 7, ink);
    c.FillRoundedRect({56, 90, 16, 6}, 3, ink);
    if (on) {
        for (float side : {-1.0f, 1.0f}) {
            // One zigzag is mirrored by the sign of `side`: the left runs between x 30 and 22, the
            // right between 98 and 106.
            const float x = 64 + side * 34;
            c.Polyline(
                std::vector<Point>{
                    {x, 40}, {x + side * 8, 52}, {x, 64}, {x + side * 8, 76}, {x, 88}},
                6, ink);
        }
    } else {
        // The dark line is 6 pixels wider than the coral one over it, so a 3 pixel gap separates
        // the slash from the phone.
        c.Line({26, 26}, {102, 102}, 14, Hex(0x1b2838));
        c.Line({26, 26}, {102, 102}, 8, Hex(0xff6b5b));
    }
    return c.ToPicture();
}

}  // namespace
}  // namespace ui

// The names are the keys the pictures are asked for by, so renaming one breaks its users. Paired
// states share a painter and a size (star and star_empty, vibration_on and vibration_off), so
// swapping one for the other does not shift the shape.
void RegisterUiArt() {
    using namespace ui;
    Register("ui/card", [] { return Card(176, 176, 44, kWhite); });
    Register("ui/panel", [] {
        return Panel(240, 240, 48, Hex(0x34507a), Hex(0x1f3150), Hex(0xffffff, 0.35f));
    });
    Register("ui/button_gold", [] { return Button(300, 140, GoldButton()); });
    Register("ui/button_blue", [] { return Button(300, 140, BlueButton()); });
    Register("ui/button_gray", [] { return Button(300, 140, GrayButton()); });
    Register("ui/button_red", [] { return Button(300, 140, RedButton()); });
    Register("ui/button_green", [] { return Button(300, 140, GreenButton()); });
    Register("ui/close", [] { return Close(112); });
    Register("ui/coin", [] { return Coin(96); });
    Register("ui/lock", [] { return Lock(160); });
    Register("ui/star", [] { return Star(128, color::kGold, Hex(0xb8650a)); });
    Register("ui/star_empty", [] { return Star(128, Hex(0xd5dae3), Hex(0x8a92a3)); });
    Register("ui/video", [] { return PlayBadge(128); });
    Register("ui/video_frame", VideoFrame);
    Register("ui/toast", [] { return Pill(200, 100, Hex(0x1e1e24, 0.9f)); });
    Register("ui/dim", [] { return Plain(4, 4, kBlack); });
    Register("ui/glow", [] { return Glow(256); });
    Register("ui/progress_bg", ProgressBack);
    Register("ui/progress_fill", ProgressFill);
    Register("ui/vibration_on", [] { return Vibration(true); });
    Register("ui/vibration_off", [] { return Vibration(false); });
}

}  // namespace engine::art
