// The shell's painters: backgrounds, the hubs' chrome, game tiles and banners, the coin shop,
// the reward panel, the boot logo and the placeholders. Sizes are the pixels each picture is
// shown at on the 1080 × 1920 canvas (docs/art.md).
#include "shell/ShellArt.h"

#include "engine/art/Art.h"
#include "engine/art/Decor.h"
#include "engine/art/Scatter.h"
#include "engine/art/UiArt.h"
#include "shell/ShellArtKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace shellart {
namespace {

using art::Canvas2D;
using art::Corners;
using art::LineCap;
using art::Paint;
using art::Path;
using art::Picture;
using art::Point;
using art::RectF;
using art::Rgba;

// Both are compile-time constants, so they can stand as they are in braced float lists such as {0,
// 0, kW, kH}. A runtime int there would be a narrowing error, which is why sizes and loop counters
// are cast to float first.
constexpr int kW = 1080, kH = 1920;

// Draws a four-pointed star whose inner radius is 26% of r, which makes the arms thin. The glow
// goes first so the star stays crisp on top, and it takes half of the colour's own alpha: a star
// at 0.55 glows at 0.275.
void Sparkle(Canvas2D& c, Point o, float r, const Rgba& color) {
    const Path p = Path().Star(o, r, r * 0.26f, 4, -90);
    c.Glow(p, color.WithAlpha(color.a * 0.5f), r);
    c.Fill(p, color);
}

// Soft shapes scattered over a background: blurred blobs, confetti and sparkles.
void Confetti(Canvas2D& c, int count, int salt, float alpha) {
    // Six colours against four shapes repeat every 12 pieces. Both cycles are even, so the first,
    // third and fifth colours land on squares and triangles, and the others on rings and bars.
    const std::array<Rgba, 6> colours{Hex(0xff6b5b), Hex(0x5aa9e6), Hex(0x4ecdc4),
                                      Hex(0xffc83d), Hex(0x7bc950), Hex(0xffffff)};
    // Uses salts from salt to salt + 3. A caller that scatters something else must keep clear of
    // those four, or its shapes will follow the confetti's positions.
    for (int i = 0; i < count; ++i) {
        // Maps a scatter value to the canvas: -1 gives x = 0, 0 gives 540 and 1 gives 1080. The
        // same mapping recurs in the backgrounds below.
        const Point o{(art::Scatter(i, salt) * 0.5f + 0.5f) * kW,
                      (art::Scatter(i, salt + 1) * 0.5f + 0.5f) * kH};
        const float s = 14 + std::fabs(art::Scatter(i, salt + 2)) * 22;
        const Rgba col = colours[static_cast<size_t>(i) % colours.size()].WithAlpha(alpha);
        // The rotation is about this piece's own centre, so it has to be undone before the next
        // piece; otherwise the turns would add up and carry later shapes away from their places.
        c.Save();
        c.RotateAbout(o, art::Scatter(i, salt + 3) * 180);
        switch (i % 4) {
            case 0:
                c.FillRoundedRect(RectF::Centred(o, s, s), s * 0.25f, col);
                break;
            case 1:
                c.StrokeCircle(o, s * 0.5f, s * 0.22f, col);
                break;
            case 2:
                c.Fill(Path().Polygon({{o.x, o.y - s * 0.6f},
                                       {o.x + s * 0.55f, o.y + s * 0.4f},
                                       {o.x - s * 0.55f, o.y + s * 0.4f}}),
                       col);
                break;
            default:
                c.Line({o.x - s * 0.6f, o.y}, {o.x + s * 0.6f, o.y}, s * 0.3f, col);
        }
        c.Restore();
    }
}

// Each blob is a radial gradient that ends in the same colour at alpha 0, so its circle shows no
// edge. Uses salts from salt to salt + 2.
void Blobs(Canvas2D& c, int count, int salt, const Rgba& color) {
    for (int i = 0; i < count; ++i) {
        // The factors 0.6 and 0.55 exceed one half on purpose of placement: a value of -1 puts the
        // centre at x = -108 or y = -96, so blobs can be cut by the canvas edge.
        const Point o{(art::Scatter(i, salt) * 0.6f + 0.5f) * kW,
                      (art::Scatter(i, salt + 1) * 0.55f + 0.5f) * kH};
        const float r = 140 + std::fabs(art::Scatter(i, salt + 2)) * 220;
        c.FillCircle(o, r, Paint::Radial(o, r, color, color.WithAlpha(0)));
    }
}

using art::Rays;

// --- Backgrounds ----------------------------------------------------------------------------

Picture Hub1Background() {
    // The layers go from back to front: base gradient, glow, rays, blobs, dark foot, then confetti
    // and sparkles. Glow and rays share the point {540, 230}, so move them together.
    Canvas2D c(kW, kH);
    c.FillRect({0, 0, kW, kH}, Paint::Linear({0, 0}, {0, kH},
                                             {{0, Hex(0x3b2bb0)},
                                              {0.45f, Hex(0x6a3fd0)},
                                              {0.8f, Hex(0x4a2ba8)},
                                              {1, Hex(0x24186e)}}));
    c.FillRect({0, 0, kW, kH},
               Paint::Radial({540, 230}, 700, Hex(0xff9ad5, 0.35f), Hex(0xff9ad5, 0)));
    Rays(c, {540, 230}, 18, 1500, Hex(0xffffff, 0.07f));
    Blobs(c, 7, 40, Hex(0xffffff, 0.08f));
    // Darkens the last 420 pixels, from nothing at y = 1500 to half alpha at the bottom. The
    // confetti and sparkles come after it and so are not dimmed.
    c.FillRect({0, 1500, kW, 420},
               Paint::Linear({0, 1500}, {0, kH}, Hex(0x120a40, 0), Hex(0x120a40, 0.5f)));
    Confetti(c, 46, 10, 0.22f);
    for (int i = 0; i < 22; ++i)
        Sparkle(
            c, {(art::Scatter(i, 70) * 0.5f + 0.5f) * kW, (art::Scatter(i, 71) * 0.5f + 0.5f) * kH},
            6 + std::fabs(art::Scatter(i, 72)) * 10, Hex(0xffffff, 0.55f));
    return c.ToPicture();
}

// Built in the same order as Hub1Background, with bubbles and waves in place of the dark foot and
// sparkles. The scatter salts 30 to 33, 50 to 52 and 60 to 62 are taken here.
Picture Hub2Background() {
    Canvas2D c(kW, kH);
    c.FillRect({0, 0, kW, kH},
               Paint::Linear({0, 0}, {0, kH},
                             {{0, Hex(0x0f5c8f)}, {0.5f, Hex(0x1887a8)}, {1, Hex(0x0b3a66)}}));
    c.FillRect({0, 0, kW, kH},
               Paint::Radial({540, 230}, 720, Hex(0x9ff5ff, 0.3f), Hex(0x9ff5ff, 0)));
    Rays(c, {540, 230}, 16, 1500, Hex(0xffffff, 0.06f));
    Blobs(c, 6, 50, Hex(0xffffff, 0.07f));
    // Bubbles.
    for (int i = 0; i < 30; ++i) {
        const Point o{(art::Scatter(i, 60) * 0.5f + 0.5f) * kW,
                      (art::Scatter(i, 61) * 0.5f + 0.5f) * kH};
        const float r = 10 + std::fabs(art::Scatter(i, 62)) * 34;
        c.StrokeCircle(o, r, 3, Hex(0xffffff, 0.16f));
        // A short arc at 70% of the radius, slightly stronger than the outline, serves as the
        // bubble's highlight.
        c.StrokeArc(o, r * 0.7f, 200, 250, 3, Hex(0xffffff, 0.22f));
    }
    // Waves at the bottom.
    for (int k = 0; k < 3; ++k) {
        Path wave;
        // The three bands start at y = 1620, 1710 and 1800. Each is filled down to the bottom
        // edge, so the translucent fills overlap and the water darkens downwards.
        const float base = 1620 + static_cast<float>(k) * 90;
        wave.MoveTo({0, base});
        for (int i = 0; i <= 6; ++i) {
            const float x = static_cast<float>(i) * 180;
            // The curve passes halfway to its control point, so an offset of 40 makes a crest of
            // 20 pixels. The middle band, k = 1, bends downwards and the other two upwards, which
            // keeps their edges from running parallel.
            wave.QuadTo({x + 90, base + (k % 2 ? 40.0f : -40.0f)}, {x + 180, base});
        }
        // The seventh curve ends at x = 1260, beyond the canvas. The line back to the bottom right
        // corner therefore runs outside the picture, and no slanted edge shows.
        wave.LineTo({kW, kH});
        wave.LineTo({0, kH});
        c.Fill(wave, Hex(0x062a4d, 0.22f + 0.1f * static_cast<float>(k)));
    }
    Confetti(c, 24, 30, 0.16f);
    return c.ToPicture();
}

// The salt changes only the scattered shapes; the gradient, glow and rays stay the same. The
// layers use salt + 0 to 2, + 5 to 8, + 20 to 22 and + 30 to 32, so a new layer needs an offset
// outside those, and two backgrounds that should differ need salts well apart.
Picture NightBackground(int salt) {
    Canvas2D c(kW, kH);
    c.FillRect({0, 0, kW, kH},
               Paint::Linear({0, 0}, {0, kH},
                             {{0, Hex(0x241a5c)}, {0.5f, Hex(0x1b2838)}, {1, Hex(0x0c1420)}}));
    c.FillRect({0, 0, kW, kH},
               Paint::Radial({540, 700}, 760, Hex(0x9b5de5, 0.45f), Hex(0x9b5de5, 0)));
    Rays(c, {540, 700}, 20, 1300, Hex(0xffffff, 0.05f));
    Blobs(c, 6, salt, Hex(0x5aa9e6, 0.10f));
    Confetti(c, 30, salt + 5, 0.14f);
    for (int i = 0; i < 60; ++i)
        c.FillCircle({(art::Scatter(i, salt + 20) * 0.5f + 0.5f) * kW,
                      (art::Scatter(i, salt + 21) * 0.5f + 0.5f) * kH},
                     1.5f + std::fabs(art::Scatter(i, salt + 22)) * 2.5f, Hex(0xffffff, 0.6f));
    for (int i = 0; i < 10; ++i)
        Sparkle(c,
                {(art::Scatter(i, salt + 30) * 0.5f + 0.5f) * kW,
                 (art::Scatter(i, salt + 31) * 0.5f + 0.5f) * kH},
                8 + std::fabs(art::Scatter(i, salt + 32)) * 10, Hex(0xffffff, 0.7f));
    return c.ToPicture();
}

// --- Hub chrome -----------------------------------------------------------------------------

Picture TopBar() {
    Canvas2D c(kW, 210);
    c.FillRect({0, 0, kW, 190}, Vertical(0, 190, Hex(0x0b0830, 0.55f), Hex(0x0b0830, 0.3f)));
    // The bar's lower edge: a 20 pixel strip that fades to nothing, so the bar does not end in a
    // hard line over the background.
    c.FillRect({0, 190, kW, 20}, Vertical(190, 210, Hex(0x0b0830, 0.25f), Hex(0x0b0830, 0)));
    // A light line on the last three rows of the solid part, y = 187 to 190, just above the fade.
    // It moves with the 190 if the bar's height changes.
    c.FillRect({0, 187, kW, 3}, Hex(0xffffff, 0.18f));
    return c.ToPicture();
}

Picture CoinPill() {
    Canvas2D c(320, 96);
    // The radius is half of the height of 84, which makes the ends full half circles.
    const Path p = Path().RoundedRect({4, 6, 312, 84}, 42);
    c.Fill(p, Hex(0x07061f, 0.55f));
    c.InnerShadow(p, Hex(0x000000, 0.5f), {0, 4}, 6);
    c.StrokeRoundedRect({5, 7, 310, 82}, 41, 2.5f, Hex(0xffffff, 0.22f));
    Picture pic = c.ToPicture();
    // The round ends reach x = 46 on the left and begin at x = 274 on the right. The margins keep
    // those curves out of the part that stretches, so a change to the pill's rectangle or radius
    // means new margins too.
    art::SetNineSlice(pic, 48, 48, 48, 46);
    return pic;
}

// Paints from back to front: tails, a dark band, then the bright face inset by 5 pixels so that
// the dark band remains as a rim. Only the three colours vary between the ribbons; the layout is
// fixed to 760 × 170.
Picture TitleRibbon(const Rgba& top, const Rgba& bottom, const Rgba& tails) {
    Canvas2D c(760, 170);
    // Tails behind the band, folded.
    for (float side : {-1.0f, 1.0f}) {
        // The side is -1 or 1 and mirrors every offset about the middle, x = 380. The tails start
        // at x = 80 and 680, inside the band's span of 56 to 704, so the band painted later hides
        // where they join.
        const float x = 380 + side * 300;
        const Path tail = Path().Polygon(
            {{x, 46}, {x + side * 76, 46}, {x + side * 52, 88}, {x + side * 76, 130}, {x, 130}});
        c.DropShadow(tail, {Hex(0x000000, 0.3f), {0, 6}, 10});
        c.Fill(tail, tails);
        c.Fill(Path().Polygon({{x - side * 2, 118}, {x + side * 26, 130}, {x - side * 2, 146}}),
               tails.Darker(0.45f));
    }
    const RectF band{56, 20, 648, 126};
    const Path shape = Path().RoundedRect(band, 30);
    c.DropShadow(shape, {Hex(0x000000, 0.35f), {0, 8}, 14});
    c.Fill(shape, bottom.Darker(0.35f));
    const Path face = Path().RoundedRect(band.Inset(5), 26);
    // The gradient runs over the whole band, not the inset face, so the face starts and ends a few
    // pixels into it.
    c.Fill(face, Vertical(band.y, band.bottom(), top, bottom));
    c.InnerShadow(face, Hex(0xffffff, 0.6f), {0, 6}, 4);
    c.StrokeRoundedRect(band.Inset(14), 18, 3, Hex(0xffffff, 0.35f));
    // The two stars are mirror images about x = 380, and y = 83 is the middle of the band: 20 +
    // 126 / 2.
    for (float x : {96.0f, 664.0f}) {
        const Path star = Path().Star({x, 83}, 16, 7, 5);
        c.Fill(star, Hex(0xffffff, 0.85f));
    }
    return c.ToPicture();
}

// A game tile: a white frame around the game's picture, with a plate in the game's colour
// along the bottom for its name (the UI's label sits on it). Without the plate for pictures
// that carry no label.
Picture Tile(Scene scene, const Rgba& base, int size = 440, bool plate = true) {
    Canvas2D c(size, size);
    const float s = static_cast<float>(size);
    // Measures are fractions of the size, so the 440 tile and the 520 placeholder keep the same
    // proportions. At 440 the body ends at y = 420.2, which leaves about 20 pixels beneath it for
    // the drop shadow.
    const RectF body{s * 0.023f, s * 0.014f, s * 0.954f, s * 0.941f};
    const float r = s * 0.11f;
    const Path outer = Path().RoundedRect(body, r);
    c.DropShadow(outer, {Hex(0x0b0830, 0.5f), {0, s * 0.022f}, s * 0.04f});
    c.Fill(outer, Vertical(body.y, body.bottom(), Hex(0xffffff), Hex(0xe9e2f4)));
    const RectF inner = body.Inset(s * 0.02f);
    // Taking the frame's width off the radius keeps the window's corners concentric with the outer
    // ones. At 440 the frame is 8.8 pixels wide and the radius goes from 48.4 to 39.6.
    const Path window = Path().RoundedRect(inner, r - s * 0.02f);
    const float plateH = plate ? s * 0.2f : 0;
    // The scene gets only the space above the plate, so the plate does not cover part of it. At
    // 440 the plate takes 88 pixels; without a plate the scene fills the whole window.
    const RectF picture{inner.x, inner.y, inner.w, inner.h - plateH};
    c.Save();
    // Scene and plate are plain rectangles; this clip gives them their rounded corners.
    c.Clip(window);
    PaintScene(c, picture, scene);
    if (plate) {
        const RectF p{inner.x, picture.bottom(), inner.w, plateH};
        // The plate's shadow on the picture: the same rectangle raised by 1.2% of the size and
        // painted first. The plate then covers all but a strip, about 5 pixels high at 440.
        c.FillRect(p.Offset(0, -s * 0.012f), Hex(0x000000, 0.18f));
        c.FillRect(p, Vertical(p.y, p.bottom(), base.Lighter(0.12f), base.Darker(0.12f)));
        c.FillRect({p.x, p.y, p.w, s * 0.006f}, Hex(0xffffff, 0.45f));
    }
    c.Restore();
    // The inner shadows come after the picture, because the scene and plate would paint over them.
    // They need the clip lifted as well, since the second one lies on the white frame outside the
    // window.
    c.InnerShadow(window, Hex(0x000000, 0.25f), {0, s * 0.01f}, s * 0.015f);
    c.InnerShadow(outer, Hex(0xffffff, 0.9f), {0, s * 0.008f}, s * 0.006f);
    return c.ToPicture();
}

// A translucent cover with no scene of its own. Its body uses the same fractions as Tile, and the
// registered radius of 48 is close to Tile's 48.4 at 440, so the two outlines match. Change them
// together.
Picture TileLocked(int width, int height, float radius) {
    Canvas2D c(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const RectF body{w * 0.023f, h * 0.014f, w * 0.954f, h * 0.941f};
    const Path p = Path().RoundedRect(body, radius);
    c.Fill(p, Hex(0x0b0830, 0.62f));
    c.Save();
    c.Clip(p);
    // Each stripe leans right by the full height, so the one that starts at x = -440 reaches the
    // top left corner of a tile 440 high. A taller tile would need a lower first index to be
    // striped there as well.
    for (int i = -10; i < 30; ++i) {
        const float x = static_cast<float>(i) * 44;
        c.FillPolygon(std::vector<Point>{{x, h}, {x + 20, h}, {x + 20 + h, 0}, {x + h, 0}},
                      Hex(0xffffff, 0.04f));
    }
    c.Restore();
    c.StrokeRoundedRect(body.Inset(2), radius - 2, 4, Hex(0xffc83d, 0.8f));
    return c.ToPicture();
}

// A wide game banner of hub 2: the game's picture on the left, room for its name, a play knob.
Picture Banner(Scene scene, const Rgba& base) {
    Canvas2D c(920, 300);
    const RectF body{10, 6, 900, 276};
    const Path outer = Path().RoundedRect(body, 44);
    c.DropShadow(outer, {Hex(0x04203a, 0.5f), {0, 10}, 16});
    c.Fill(outer, Vertical(body.y, body.bottom(), Hex(0xffffff), Hex(0xdfeaf2)));
    const RectF inner = body.Inset(9);
    const Path window = Path().RoundedRect(inner, 36);
    c.Save();
    c.Clip(window);
    // The fade further down works out this gradient's colour at one point, so both must use the
    // same two shades and the same span.
    c.FillRect(inner, Paint::Linear({inner.x, 0}, {inner.right(), 0}, base.Lighter(0.15f),
                                    base.Darker(0.2f)));
    for (int i = 0; i < 4; ++i)
        c.FillCircle({480 + static_cast<float>(i) * 130, 40 + static_cast<float>(i % 2) * 200},
                     70 + static_cast<float>(i) * 12, Hex(0xffffff, 0.08f));
    // The picture area is 10 pixels wider than it is high: 268 × 258, from x = 19 to 287.
    const RectF icon{inner.x, inner.y, inner.h + 10, inner.h};
    c.Save();
    // Only two corners are rounded, to follow the window on the left. The other side stays square,
    // because it dissolves into the banner. The inner Save and Restore drop this clip but keep the
    // window's.
    c.Clip(Path().RoundedRect(icon, {36, 0, 0, 36}));
    PaintScene(c, icon, scene);
    c.Restore();
    // Fade the picture into the banner's colour where it ends.
    const Rgba there =
        base.Lighter(0.15f).Mix(base.Darker(0.2f), (icon.right() + 10 - inner.x) / inner.w);
    // Starts 40 pixels inside the picture and ends 10 pixels past it, so the picture's cut edge at
    // x = 287 is already mostly covered.
    c.FillRect(
        {icon.right() - 40, inner.y, 50, inner.h},
        Paint::Linear({icon.right() - 40, 0}, {icon.right() + 10, 0}, there.WithAlpha(0), there));
    c.Restore();
    c.InnerShadow(window, Hex(0x000000, 0.25f), {0, 4}, 6);
    // The play knob.
    const Point k{inner.right() - 74, inner.centre().y};
    c.DropShadow(Path().Circle(k, 48), {Hex(0x000000, 0.3f), {0, 5}, 8});
    c.FillCircle(k, 48, Vertical(k.y - 48, k.y + 48, Hex(0xffffff), Hex(0xe6e9f0)));
    // The tip is 22 pixels right of the centre and the base 12 left of it, which puts the
    // triangle's centre of mass within a pixel of the knob's centre.
    const Path tri = Path().Polygon({{k.x - 12, k.y - 20}, {k.x + 22, k.y}, {k.x - 12, k.y + 20}});
    c.Fill(tri, base.Darker(0.15f));
    // A stroke in the fill's colour thickens the triangle by 4 pixels on each side.
    c.Stroke(tri, 8, base.Darker(0.15f));
    c.InnerShadow(outer, Hex(0xffffff, 0.9f), {0, 3}, 2);
    return c.ToPicture();
}

// Uses the same body and radius as Banner so that the outlines coincide; a change to one belongs
// in the other. The stripes lean by the height of 300, as in TileLocked.
Picture BannerLocked() {
    Canvas2D c(920, 300);
    const RectF body{10, 6, 900, 276};
    const Path p = Path().RoundedRect(body, 44);
    c.Fill(p, Hex(0x04203a, 0.62f));
    c.Save();
    c.Clip(p);
    for (int i = -10; i < 40; ++i) {
        const float x = static_cast<float>(i) * 44;
        c.FillPolygon(std::vector<Point>{{x, 300}, {x + 20, 300}, {x + 320, 0}, {x + 300, 0}},
                      Hex(0xffffff, 0.04f));
    }
    c.Restore();
    c.StrokeRoundedRect(body.Inset(2), 42, 4, Hex(0xffc83d, 0.8f));
    return c.ToPicture();
}

// --- Coin shop ------------------------------------------------------------------------------

Picture ShopPanel() {
    Canvas2D c(900, 1300);
    const RectF body{12, 8, 876, 1272};
    const Path outer = Path().RoundedRect(body, 64);
    c.DropShadow(outer, {Hex(0x000000, 0.5f), {0, 12}, 24});
    c.Fill(outer, Vertical(body.y, body.bottom(), Hex(0x3a5a8c), Hex(0x1f3150)));
    c.InnerShadow(outer, Hex(0xffffff, 0.3f), {0, 6}, 4);
    c.StrokeRoundedRect(body.Inset(6), 58, 5, Hex(0xffc83d, 0.9f));
    // The header where the title sits.
    const RectF header{body.x + 24, body.y + 24, body.w - 48, 128};
    const Path head = Path().RoundedRect(header, {44, 44, 18, 18});
    c.Fill(head, Vertical(header.y, header.bottom(), Hex(0xffe486), Hex(0xf29a1f)));
    // A light shadow pushed down and a dark one pushed up give the header a lit top edge and a
    // shaded bottom edge, like a raised plate.
    c.InnerShadow(head, Hex(0xffffff, 0.6f), {0, 6}, 4);
    c.InnerShadow(head, Hex(0xb8650a, 0.4f), {0, -6}, 6);
    // The cream well that holds the cards.
    const RectF well{body.x + 24, header.bottom() + 18, body.w - 48,
                     body.bottom() - header.bottom() - 42};
    const Path w = Path().RoundedRect(well, {18, 18, 44, 44});
    c.Fill(w, Vertical(well.y, well.bottom(), Hex(0xfff6e0), Hex(0xffe7bd)));
    c.InnerShadow(w, Hex(0x8a5a1a, 0.35f), {0, 8}, 10);
    return c.ToPicture();
}

Picture ShopCard() {
    Canvas2D c(390, 340);
    const RectF body{8, 6, 374, 318};
    const Path p = Path().RoundedRect(body, 34);
    c.DropShadow(p, {Hex(0x8a5a1a, 0.35f), {0, 6}, 12});
    c.Fill(p, Hex(0xffffff));
    c.Save();
    // The rays reach 190 pixels from a centre at y = 100, beyond the card's top edge, so they have
    // to be clipped. The drop shadow is painted before this, since the clip would cut it off.
    c.Clip(p);
    const Point o{195, 100};
    for (int i = 0; i < 14; ++i) {
        // Fourteen rays stand about 25.7 degrees apart and are 12 wide, so the gaps are slightly
        // wider than the rays.
        const float a = static_cast<float>(i) * 360.0f / 14;
        c.Fill(Path().Sector(o, 190, 0, a, a + 12),
               Paint::Radial(o, 190, Hex(0xffc83d, 0.35f), Hex(0xffc83d, 0)));
    }
    c.FillCircle(o, 110, Paint::Radial(o, 110, Hex(0xfff1b8, 0.9f), Hex(0xfff1b8, 0)));
    c.Restore();
    c.StrokeRoundedRect(body.Inset(3), 31, 4, Hex(0xffd98a));
    return c.ToPicture();
}

// One coin seen from above at an angle: its edge, then its face.
void FlatCoin(Canvas2D& c, Point o, float rx) {
    // The face is an ellipse 42% as high as it is wide, and the edge is 22% of rx thick. For rx =
    // 34 that is about 14.3 and 7.5 pixels.
    const float ry = rx * 0.42f, t = rx * 0.22f;
    c.Fill(Path().Ellipse({o.x, o.y + t}, rx, ry), Hex(0x9a4f00));
    // Joins the lower ellipse to the face along the sides. The face is painted next and hides the
    // upper part of both.
    c.FillRect({o.x - rx, o.y, rx * 2, t}, Hex(0xc7730f));
    c.Fill(Path().Ellipse(o, rx, ry), Vertical(o.y - ry, o.y + ry, Hex(0xfff1a0), Hex(0xf2a51f)));
    // The minimum widths keep the rings visible on small coins: at rx = 13, as in Heap, 8% would
    // be only 1.04 pixels, so 1.5 is used.
    c.StrokeEllipse(o, rx * 0.7f, ry * 0.7f, std::max(1.5f, rx * 0.08f), Hex(0xc7730f, 0.55f));
    c.StrokeEllipse(o, rx, ry, std::max(1.0f, rx * 0.05f), Hex(0x9a4f00, 0.8f));
}

// Base is the centre of the lowest coin's face, not the ground: that coin reaches another 0.64 ×
// rx down. Painting upwards lets each coin cover the one below, and the step of 0.24 × rx is just
// over the edge's thickness of 0.22, so every edge stays visible. A count of zero draws nothing.
void CoinStack(Canvas2D& c, Point base, float rx, int count) {
    for (int i = 0; i < count; ++i)
        FlatCoin(c, {base.x, base.y - static_cast<float>(i) * rx * 0.24f}, rx);
}

// A coin lying upright, facing us (the face of ui/coin, smaller).
void StandingCoin(Canvas2D& c, Point o, float r) {
    c.DropShadow(Path().Circle(o, r), {Hex(0x000000, 0.3f), {0, r * 0.08f}, r * 0.14f});
    c.FillCircle(o, r, Vertical(o.y - r, o.y + r, Hex(0xffd54f), Hex(0xb8650a)));
    // The face is smaller than the disc and sits 3% of r higher, which leaves a thicker rim at the
    // bottom. The gradient's centre lies up and to the left, where the light arc is also meant to
    // sit.
    c.FillCircle(
        {o.x, o.y - r * 0.03f}, r * 0.84f,
        Paint::Radial({o.x - r * 0.3f, o.y - r * 0.35f}, r * 1.3f, Hex(0xfff3a8), Hex(0xf29a1f)));
    c.Fill(Path().Star(o, r * 0.42f, r * 0.19f, 5), Hex(0xffe486));
    c.StrokeCircle(o, r, std::max(1.5f, r * 0.06f), Hex(0x9a4f00));
    c.StrokeArc(o, r * 0.72f, 200, 245, std::max(2.0f, r * 0.09f), Hex(0xffffff, 0.7f));
}

// Base is the middle of the heap's bottom edge. The control points stand at 1.1 × h, but a cubic
// curve reaches only three quarters of that, so the crest is at 0.825 × h.
void Heap(Canvas2D& c, Point base, float w, float h) {
    Path heap;
    heap.MoveTo({base.x - w / 2, base.y});
    heap.CubicTo({base.x - w * 0.35f, base.y - h * 1.1f}, {base.x + w * 0.35f, base.y - h * 1.1f},
                 {base.x + w / 2, base.y});
    heap.Close();
    c.DropShadow(heap, {Hex(0x8a5a1a, 0.35f), {0, 6}, 10});
    c.Fill(heap, Vertical(base.y - h, base.y, Hex(0xffd54f), Hex(0xd98a12)));
    // Coins showing on the heap's face.
    for (int i = 0; i < static_cast<int>(w / 14); ++i) {
        const float u = art::Scatter(i, 91), v = std::fabs(art::Scatter(i, 92));
        const float x = base.x + u * w * 0.4f;
        // A parabola that roughly follows the outline, so coins stay on the heap. For w = 220, h =
        // 110 and u = 0.5, x is 44 right of the middle and top is about 70 above the base; v = 0.5
        // then lowers the coin by 28, to 42 above it.
        const float top = base.y - h * (1 - (u * u)) * 0.85f;
        FlatCoin(c, {x, top + v * (base.y - top) * 0.8f}, 13);
    }
}

// Levels 1 to 5 show growing amounts of coins, and any other value falls to the heart. Within a
// case the order is the depth: what comes later stands in front.
Picture Pack(int level) {
    Canvas2D c(260, 180);
    const float floor = 160;
    c.Fill(Path().Ellipse({130, floor + 4}, 110, 14), Hex(0x8a5a1a, 0.2f));
    switch (level) {
        case 1:
            CoinStack(c, {130, floor - 10}, 34, 3);
            StandingCoin(c, {170, floor - 44}, 30);
            break;
        case 2:
            CoinStack(c, {100, floor - 8}, 32, 4);
            CoinStack(c, {160, floor - 8}, 32, 3);
            StandingCoin(c, {196, floor - 46}, 30);
            break;
        case 3:
            CoinStack(c, {70, floor - 8}, 28, 5);
            // The heap spans x = 75 to 225 and comes after the stack at 70, so it partly hides the
            // stack; in level 4 the stacks come after the heap and stand before it.
            Heap(c, {150, floor}, 150, 80);
            StandingCoin(c, {200, floor - 50}, 30);
            break;
        case 4:
            Heap(c, {130, floor}, 220, 110);
            CoinStack(c, {52, floor - 4}, 26, 6);
            CoinStack(c, {210, floor - 4}, 26, 5);
            // The heap's crest is at about y = 69 and the coin's lower edge at 74, so the coin
            // rests on top with a small overlap.
            StandingCoin(c, {130, floor - 118}, 32);
            break;
        // The braces confine the case's variables. Without them the jump to the default label
        // would cross their initialisation, which C++ rejects.
        case 5: {
            // A chest brimming with coins.
            const RectF box{50, 78, 160, 82};
            // The heap's base is at y = 92, 14 pixels below the chest's top edge. The chest is
            // painted afterwards and hides that part, so the coins seem to rise out of it.
            Heap(c, {130, 92}, 170, 70);
            const Path chest = Path().RoundedRect(box, 12);
            c.DropShadow(chest, {Hex(0x5a3300, 0.4f), {0, 6}, 8});
            c.Fill(chest, Vertical(box.y, box.bottom(), Hex(0xb86a2c), Hex(0x7a3f16)));
            for (float x : {72.0f, 188.0f}) c.FillRect({x - 8, box.y, 16, box.h}, Hex(0xffc83d));
            c.FillRect({box.x, box.y, box.w, 14}, Hex(0xffc83d));
            c.FillRoundedRect({116, 104, 28, 30}, 6, Hex(0xffe486));
            c.FillCircle({130, 116}, 5, Hex(0x5a3300));
            StandingCoin(c, {40, floor - 30}, 26);
            StandingCoin(c, {222, floor - 26}, 24);
            Sparkle(c, {196, 40}, 14, Hex(0xffffff));
            Sparkle(c, {64, 56}, 10, Hex(0xffffff));
            break;
        }
        default: {
            // A heart for the developers, with a coin.
            const Point o{130, 92};
            Path heart;
            // The outline starts at the lower tip, goes up the left side to the notch and returns
            // down the right. The control points mirror each other about o.x, so an edit to one
            // curve needs its counterpart.
            heart.MoveTo({o.x, o.y + 62});
            heart.CubicTo({o.x - 96, o.y + 2}, {o.x - 62, o.y - 74}, {o.x, o.y - 30});
            heart.CubicTo({o.x + 62, o.y - 74}, {o.x + 96, o.y + 2}, {o.x, o.y + 62});
            heart.Close();
            c.Glow(heart, Hex(0xff8fa3, 0.6f), 20);
            c.Fill(heart, Paint::Radial({o.x - 24, o.y - 30}, 110, Hex(0xff9fb0), Hex(0xe0304a)));
            c.InnerShadow(heart, Hex(0xffffff, 0.5f), {0, 6}, 5);
            c.FillEllipse({o.x - 36, o.y - 26}, 14, 9, Hex(0xffffff, 0.7f));
            StandingCoin(c, {196, floor - 26}, 26);
            break;
        }
    }
    return c.ToPicture();
}

// --- Hub 2 reward panel ---------------------------------------------------------------------

Picture RewardPanel() {
    Canvas2D c(kW, kH);
    c.FillRect({0, 0, kW, kH}, Paint::Linear({0, 0}, {0, kH}, Hex(0x2a1a6e), Hex(0x0c1420)));
    c.FillRect({0, 0, kW, kH},
               Paint::Radial({540, 760}, 800, Hex(0xffc83d, 0.35f), Hex(0xffc83d, 0)));
    // Glow and rays start from a point behind the card, which is opaque and painted later. They
    // show only around it, so the card's size decides how much of them is seen.
    Rays(c, {540, 760}, 22, 1400, Hex(0xfff1b8, 0.09f));
    Confetti(c, 40, 80, 0.3f);
    const RectF card{100, 420, 880, 1040};
    const Path p = Path().RoundedRect(card, 60);
    c.DropShadow(p, {Hex(0x000000, 0.5f), {0, 14}, 28});
    c.Fill(p, Vertical(card.y, card.bottom(), Hex(0xfff9ec), Hex(0xffe7bd)));
    c.InnerShadow(p, Hex(0xffffff, 0.9f), {0, 6}, 4);
    c.StrokeRoundedRect(card.Inset(14), 46, 4, Hex(0xffc83d, 0.8f));
    return c.ToPicture();
}

Picture Gift() {
    Canvas2D c(400, 400);
    // Shifts everything after it by 40 pixels. The rays reach 160 from {160, 170}, which becomes x
    // = 40 to 360 and y = 50 to 370, so they fit inside the 400 pixel canvas.
    c.Translate(40, 40);
    const Point o{160, 170};
    Rays(c, o, 16, 160, Hex(0xffc83d, 0.55f));
    c.FillCircle(o, 130, Paint::Radial(o, 130, Hex(0xfff1b8, 0.9f), Hex(0xfff1b8, 0)));
    const RectF box{70, 150, 180, 130};
    const Path body = Path().RoundedRect(box, 16);
    c.DropShadow(body, {Hex(0x5a1a2a, 0.4f), {0, 8}, 12});
    c.Fill(body, Vertical(box.y, box.bottom(), Hex(0xff7a8a), Hex(0xd6304a)));
    // The lid is 14 pixels wider than the box on each side and overlaps its top by 12, so it reads
    // as resting over the box.
    const RectF lid{56, 112, 208, 50};
    const Path lidPath = Path().RoundedRect(lid, 14);
    c.DropShadow(lidPath, {Hex(0x5a1a2a, 0.35f), {0, 5}, 6});
    c.Fill(lidPath, Vertical(lid.y, lid.bottom(), Hex(0xff9fab), Hex(0xe8455c)));
    c.InnerShadow(lidPath, Hex(0xffffff, 0.6f), {0, 5}, 3);
    // One strip from the lid's top at 112 to the box's bottom at 280, painted after both so that
    // the ribbon runs on without a break.
    c.FillRect({142, 112, 36, 168}, Vertical(112, 280, Hex(0xfff1a0), Hex(0xf2a51f)));
    // The bow.
    for (float side : {-1.0f, 1.0f}) {
        const Path loop = Path().Ellipse({160 + side * 40, 92}, 42, 26);
        c.Fill(loop, Hex(0xf2a51f));
        c.Fill(Path().Ellipse({160 + side * 40, 90}, 26, 13), Hex(0xffe486));
    }
    c.FillCircle({160, 100}, 18, Hex(0xffc83d));
    Sparkle(c, {262, 84}, 16, Hex(0xffffff));
    Sparkle(c, {52, 120}, 11, Hex(0xffffff));
    return c.ToPicture();
}

// --- Boot -----------------------------------------------------------------------------------

Picture Logo() {
    Canvas2D c(480, 480);
    const RectF box{40, 30, 400, 400};
    const Path icon = Path().RoundedRect(box, 100);
    c.Glow(icon, Hex(0xff6b9a, 0.5f), 40);
    c.DropShadow(icon, {Hex(0x000000, 0.5f), {0, 14}, 22});
    c.Fill(icon, Paint::Linear({box.x, box.y}, {box.right(), box.bottom()},
                               {{0, Hex(0xffb347)}, {0.45f, Hex(0xff6b5b)}, {1, Hex(0x9b5de5)}}));
    c.Save();
    c.Clip(icon);
    // The sheen is far larger than the icon, from x = -60 to 540, so it depends on the clip; only
    // its lower curve, ending at y = 230, shows.
    c.FillEllipse({240, 60}, 300, 170, Hex(0xffffff, 0.16f));
    c.Restore();
    c.InnerShadow(icon, Hex(0xffffff, 0.6f), {0, 8}, 6);
    c.InnerShadow(icon, Hex(0x3a1a70, 0.4f), {0, -10}, 12);
    // A gamepad.
    Path pad;
    // Body and grips are one path, so they share one shadow and one gradient. Painted separately,
    // the grips' shadows would fall on the body.
    pad.RoundedRect({110, 190, 260, 130}, 60);
    pad.Circle({150, 300}, 48);
    pad.Circle({330, 300}, 48);
    c.DropShadow(pad, {Hex(0x3a1a70, 0.45f), {0, 10}, 12});
    c.Fill(pad, Vertical(190, 350, Hex(0xffffff), Hex(0xe6e0f4)));
    // Cross.
    c.FillRoundedRect({138, 238, 64, 22}, 8, Hex(0x3b3f55));
    c.FillRoundedRect({159, 217, 22, 64}, 8, Hex(0x3b3f55));
    // Buttons in the games' colours.
    const std::array<std::pair<Point, uint32_t>, 4> buttons{{{{324, 222}, 0xffc83d},
                                                             {{352, 250}, 0x4ecdc4},
                                                             {{296, 250}, 0x5aa9e6},
                                                             {{324, 278}, 0xff6b5b}}};
    for (const auto& [p, hex] : buttons) {
        c.FillCircle({p.x, p.y + 3}, 15, Hex(0x000000, 0.2f));
        c.FillCircle(p, 15,
                     Paint::Radial({p.x - 5, p.y - 5}, 20, Hex(hex).Lighter(0.4f), Hex(hex)));
    }
    c.FillRoundedRect({216, 262, 48, 14}, 7, Hex(0xb9b4cc));
    Sparkle(c, {392, 96}, 22, Hex(0xffffff));
    Sparkle(c, {90, 392}, 14, Hex(0xffffff, 0.9f));
    return c.ToPicture();
}

Picture LogoHalo() {
    Canvas2D c(720, 720);
    // The glow reaches alpha 0 at 360 pixels, exactly where the circle touches the sides of the
    // 720 square, so the picture's borders do not show.
    c.FillRect({0, 0, 720, 720}, Paint::Radial({360, 360}, 360,
                                               {{0, Hex(0xffd1f0, 0.55f)},
                                                {0.5f, Hex(0xb57cff, 0.2f)},
                                                {1, Hex(0xb57cff, 0)}}));
    Rays(c, {360, 360}, 14, 360, Hex(0xffffff, 0.12f));
    return c.ToPicture();
}

// --- Placeholders ---------------------------------------------------------------------------

Picture PlaceholderCard() {
    return art::ui::Card(880, 980, 64, Hex(0xffffff, 0.1f), 24);
}

}  // namespace
}  // namespace shellart

// Pairs each picture's name with a callable that takes no arguments and returns the Picture.
// Painters without parameters are passed directly; the others are wrapped in lambdas that fix
// their arguments. The names are the keys, so a rename here has to be matched wherever a picture
// is asked for.
void RegisterShellArt() {
    namespace art = engine::art;
    using namespace shellart;
    art::RegisterUiArt();

    art::Register("boot/bg", [] { return NightBackground(100); });
    art::Register("boot/logo", Logo);
    art::Register("boot/halo", LogoHalo);

    art::Register("hub/bg1", Hub1Background);
    art::Register("hub/top_bar", TopBar);
    art::Register("hub/coin_pill", CoinPill);
    art::Register("hub/title_ribbon",
                  [] { return TitleRibbon(Hex(0xffe486), Hex(0xffb21e), Hex(0xff6b5b)); });
    struct Game {
        const char* name;
        Scene scene;
        uint32_t color;
    };
    static constexpr std::array<Game, 6> kHub1{{{"crowd", CrowdScene, 0xff6b5b},
                                                {"minibot", MinibotScene, 0x5aa9e6},
                                                {"snowball", SnowballScene, 0x4ecdc4},
                                                {"dash", DashScene, 0x9b5de5},
                                                {"keeper", KeeperScene, 0x7bc950},
                                                {"knife", KnifeScene, 0xffc83d}}};
    // Each entry yields two pictures: a hub tile with a plate, and a larger 520 placeholder
    // without one. The lambdas capture g by value, so each keeps its own copy of the entry rather
    // than a reference tied to the loop.
    for (const Game& g : kHub1) {
        art::Register(std::string("hub/tile_") + g.name,
                      [g] { return Tile(g.scene, Hex(g.color)); });
        art::Register(std::string("placeholder/") + g.name,
                      [g] { return Tile(g.scene, Hex(g.color), 520, false); });
    }
    art::Register("hub/tile_locked", [] { return TileLocked(440, 440, 48); });
    art::Register("hub/shop_panel", ShopPanel);
    art::Register("hub/shop_card", ShopCard);
    // Pack 6 has no case of its own and gets the heart from the default branch. Capturing i by
    // value matters, because the loop variable is gone once the loop ends.
    for (int i = 1; i <= 6; ++i)
        art::Register("hub/pack" + std::to_string(i), [i] { return Pack(i); });

    art::Register("hub2/bg", Hub2Background);
    art::Register("hub2/title_ribbon",
                  [] { return TitleRibbon(Hex(0x8ff0cf), Hex(0x25b09a), Hex(0x5aa9e6)); });
    static constexpr std::array<Game, 5> kHub2{{{"roll", RollScene, 0x5aa9e6},
                                                {"knife", KnifeScene, 0xffb21e},
                                                {"block", BlockScene, 0x9b5de5},
                                                {"snake", SnakeScene, 0x7bc950},
                                                {"jump", JumpScene, 0xff6b5b}}};
    for (const Game& g : kHub2) {
        art::Register(std::string("hub2/tile_") + g.name,
                      [g] { return Banner(g.scene, Hex(g.color)); });
        // The first hub's loop has already registered placeholder/knife, in its own shade, so this
        // entry adds only its banner. Wrapping the name in a string_view compares the characters;
        // comparing the char pointers would compare addresses.
        if (std::string_view(g.name) != "knife")
            art::Register(std::string("placeholder/") + g.name,
                          [g] { return Tile(g.scene, Hex(g.color), 520, false); });
    }
    art::Register("hub2/tile_locked", BannerLocked);
    art::Register("hub2/reward_panel", RewardPanel);
    art::Register("hub2/gift", Gift);

    // The same painter as boot/bg; the salt of 200 instead of 100 gives it a different scatter.
    art::Register("placeholder/bg", [] { return NightBackground(200); });
    art::Register("placeholder/card", PlaceholderCard);
}
