#include "games/snowball/NameArt.h"

#include "engine/art/Art.h"
#include "engine/art/Canvas2D.h"
#include "engine/art/Scatter.h"
#include "engine/art/UiArt.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

namespace art = engine::art;
using art::Canvas2D;
using art::Paint;
using art::Path;
using art::Point;
using art::RectF;
using art::Rgba;

using art::Hex;

// A six-armed snowflake with little side twigs.
void Snowflake(Canvas2D& c, Point o, float r, const Rgba& color, float turn) {
    const float w = std::max(2.5f, r * 0.14f);
    for (int arm = 0; arm < 6; ++arm) {
        const float a = (turn + static_cast<float>(arm) * 60) * 3.14159265f / 180;
        const Point tip{o.x + std::cos(a) * r, o.y + std::sin(a) * r};
        c.Line(o, tip, w, color);
        const Point mid{o.x + std::cos(a) * r * 0.55f, o.y + std::sin(a) * r * 0.55f};
        for (float side : {-1.0f, 1.0f}) {
            const float b = a + side * 0.75f;
            c.Line(mid, {mid.x + std::cos(b) * r * 0.32f, mid.y + std::sin(b) * r * 0.32f},
                   w * 0.8f, color);
        }
    }
}

void Pine(Canvas2D& c, Point base, float s) {
    c.FillRect(RectF::Centred({base.x, base.y - 10 * s}, 14 * s, 24 * s), Hex(0x6b4a2e));
    for (int j = 0; j < 3; ++j) {
        const float w = (60 - 14 * static_cast<float>(j)) * s;
        const float top = base.y - (90 + 38 * static_cast<float>(j)) * s;
        const std::vector<Point> tier{
            {base.x, top}, {base.x + w, top + 80 * s}, {base.x - w, top + 80 * s}};
        c.FillPolygon(tier, Hex(0x2f8f83));
        // Snow resting on each tier.
        c.Fill(Path().Ellipse({base.x, top + 76 * s}, w * 0.8f, 9 * s), Hex(0xffffff, 0.9f));
    }
}

// A packed snowball lit from the upper left, as on the field and under the hint.
void Snowball(Canvas2D& c, Point o, float r) {
    const Path ball = Path().Circle(o, r);
    c.Fill(ball, Paint::Radial({o.x - r * 0.35f, o.y - r * 0.4f}, r * 1.5f, Hex(0xffffff),
                               Hex(0xa9cfe0)));
    c.InnerShadow(ball, Hex(0x6fa4c0, 0.45f), {-r * 0.18f, -r * 0.16f}, r * 0.3f);
}

art::Picture Background() {
    constexpr float W = 1080, H = 1920;
    Canvas2D c(1080, 1920);
    c.FillRect({0, 0, W, H},
               Paint::Linear({0, 0}, {0, H},
                             {{0, Hex(0x5fb8e6)}, {0.55f, Hex(0xa8e2f6)}, {1, Hex(0xe4f7fc)}}));
    // A pale winter sun behind the title.
    c.FillCircle({820, 330}, 230,
                 Paint::Radial({820, 330}, 230, Hex(0xffffff, 0.55f), Hex(0xffffff, 0)));
    // Far hills, then near drifts.
    c.Fill(Path().Ellipse({180, 1480}, 520, 200), Hex(0xd9f1f9));
    c.Fill(Path().Ellipse({900, 1440}, 480, 190), Hex(0xe8f7fc));
    for (int i = 0; i < 7; ++i)
        Pine(c,
             {60 + static_cast<float>(i) * 165 + art::Scatter(i, 2) * 30,
              1420 + art::Scatter(i, 3) * 40},
             0.9f + 0.2f * art::Scatter(i, 4));
    Path drift;
    drift.MoveTo({0, 1560});
    drift.CubicTo({300, 1500}, {700, 1620}, {1080, 1540});
    drift.LineTo({1080, 1920});
    drift.LineTo({0, 1920});
    c.Fill(drift, Paint::Vertical(1520, 1920, Hex(0xffffff), Hex(0xcfeaf5)));
    // Snowballs left on the field, soft shadow under each.
    for (int i = 0; i < 3; ++i) {
        const Point o{200 + static_cast<float>(i) * 330, 1760 + art::Scatter(i, 8) * 40};
        const float r = 46 + 20 * std::fabs(art::Scatter(i, 9));
        c.FillEllipse({o.x, o.y + r * 0.9f}, r * 0.95f, r * 0.2f, Hex(0x5b8fb0, 0.25f));
        Snowball(c, o, r);
    }
    // Falling snow over everything: big soft flakes and small dots.
    for (int i = 0; i < 26; ++i) {
        const Point o{(art::Scatter(i, 11) * 0.5f + 0.5f) * W,
                      (art::Scatter(i, 12) * 0.5f + 0.5f) * H * 0.85f};
        Snowflake(c, o, 14 + 14 * std::fabs(art::Scatter(i, 13)), Hex(0xffffff, 0.55f),
                  art::Scatter(i, 14) * 30);
    }
    for (int i = 0; i < 90; ++i)
        c.FillCircle(
            {(art::Scatter(i, 21) * 0.5f + 0.5f) * W, (art::Scatter(i, 22) * 0.5f + 0.5f) * H},
            3 + 4 * std::fabs(art::Scatter(i, 23)), Hex(0xffffff, 0.7f));
    return c.ToPicture();
}

// The title ribbon: a mint band with folded tails and a frosted top edge.
art::Picture Ribbon() {
    Canvas2D c(760, 170);
    const Rgba mint = Hex(0x4ecdc4), deep = Hex(0x2a9d95), fold = Hex(0x1f7a74);
    for (float side : {-1.0f, 1.0f}) {
        const float x = 380 + side * 330;
        const std::vector<Point> tail{{x - side * 40, 50},
                                      {x + side * 50, 58},
                                      {x + side * 20, 96},
                                      {x + side * 50, 134},
                                      {x - side * 40, 130}};
        c.FillPolygon(tail, deep);
        c.FillPolygon(
            std::vector<Point>{{x - side * 40, 130}, {x - side * 40, 150}, {x - side * 10, 130}},
            fold);
    }
    const Path band = Path().RoundedRect({50, 22, 660, 112}, 28);
    c.DropShadow(band, {Hex(0x0b3a66, 0.35f), {0, 8}, 16});
    c.Fill(band, Paint::Vertical(22, 134, Hex(0x7ee3db), mint));
    c.InnerHighlight(band);
    c.StrokeRoundedRect({50, 22, 660, 112}, 28, 4, Hex(0xffffff, 0.6f));
    // Icicles hanging from the band's lower edge.
    for (int i = 0; i < 9; ++i) {
        const float x = 110 + static_cast<float>(i) * 68;
        const float len = 14 + 10 * std::fabs(art::Scatter(i, 31));
        c.FillPolygon(std::vector<Point>{{x - 9, 132}, {x + 9, 132}, {x, 132 + len}},
                      Hex(0xe9fbff, 0.9f));
    }
    return c.ToPicture();
}

// The frosted card behind the name: white glass with a mint rim and a soft navy shadow.
art::Picture Card() {
    Canvas2D c(900, 760);
    const RectF body{24, 16, 852, 712};
    const Path shape = Path().RoundedRect(body, 56);
    c.DropShadow(shape, {Hex(0x0b3a66, 0.3f), {0, 10}, 22});
    c.Fill(shape, Paint::Vertical(16, 728, Hex(0xffffff, 0.97f), Hex(0xeaf7fb, 0.97f)));
    c.StrokeRoundedRect(body, 56, 6, Hex(0x4ecdc4));
    c.InnerHighlight(shape);
    for (int i = 0; i < 4; ++i)
        Snowflake(
            c,
            {body.x + (i < 2 ? 56.0f : body.w - 56), body.y + (i % 2 == 0 ? 56.0f : body.h - 56)},
            18, Hex(0x9fdcf5, 0.8f), 0);
    return c.ToPicture();
}

// The name plate: a pale mint well the name sits in.
art::Picture Plate() {
    Canvas2D c(700, 140);
    const RectF body{10, 10, 680, 120};
    const Path shape = Path().RoundedRect(body, 60);
    c.Fill(shape, Paint::Vertical(10, 130, Hex(0xd7f5f2), Hex(0xb7ebe6)));
    c.InnerShadow(shape, Hex(0x2a9d95, 0.35f), {0, 5}, 10);
    c.StrokeRoundedRect(body, 60, 3, Hex(0x4ecdc4));
    return c.ToPicture();
}

// The text field: a white well with a thin gray rim, nine-sliced.
art::Picture Field() {
    Canvas2D c(160, 124);
    const RectF body{6, 6, 148, 112};
    const Path shape = Path().RoundedRect(body, 30);
    c.Fill(shape, Hex(0xffffff));
    c.InnerShadow(shape, Hex(0x5b8fb0, 0.3f), {0, 4}, 8);
    c.StrokeRoundedRect(body, 30, 4, Hex(0x9fcfe4));
    art::Picture p = c.ToPicture();
    art::SetNineSlice(p, 44);
    return p;
}

// The dice: a sky-blue button with a white die showing five.
art::Picture Dice() {
    art::Picture base = art::ui::Button(150, 130, art::ui::BlueButton());
    Canvas2D c(base);
    const RectF die = RectF::Centred({75, 58}, 64, 64);
    c.Save();
    c.RotateAbout({75, 58}, -12);
    const Path shape = Path().RoundedRect(die, 14);
    c.DropShadow(shape, {Hex(0x0b3a66, 0.35f), {0, 4}, 6});
    c.Fill(shape, Paint::Vertical(die.y, die.y + die.h, Hex(0xffffff), Hex(0xdceefa)));
    for (Point p : {Point{-17, -17}, Point{17, -17}, Point{0, 0}, Point{-17, 17}, Point{17, 17}})
        c.FillCircle({75 + p.x, 58 + p.y}, 6.5f, Hex(0x2f7cf6));
    c.Restore();
    return c.ToPicture();
}

// The back button: a round ice-blue knob with a white arrow.
art::Picture Back() {
    Canvas2D c(128, 128);
    const Path knob = Path().Circle({64, 60}, 52);
    c.DropShadow(knob, {Hex(0x0b3a66, 0.35f), {0, 6}, 10});
    c.Fill(Path().Circle({64, 66}, 52), Hex(0x1f6fa8));
    c.Fill(knob, Paint::Vertical(8, 112, Hex(0x7cc7f0), Hex(0x2f8fd0)));
    c.InnerHighlight(knob);
    c.StrokeCircle({64, 60}, 52, 3, Hex(0x1f6fa8));
    const std::vector<Point> arrow{{42, 60}, {68, 36}, {68, 50}, {88, 50},
                                   {88, 70}, {68, 70}, {68, 84}};
    c.FillPolygon(arrow, Hex(0xffffff));
    return c.ToPicture();
}

// Three snowballs of growing size on a drift: the game in one glance, under the hint.
art::Picture Snowballs() {
    Canvas2D c(560, 150);
    c.Fill(Path().Ellipse({280, 138}, 270, 14), Hex(0x9fcfe4, 0.45f));
    float x = 136;  // the three balls and their gaps, centred
    for (float r : {30.0f, 44.0f, 60.0f}) {
        const Point o{x, 136 - r};
        Snowball(c, o, r);
        c.StrokeCircle(o, r, 3, Hex(0x8fbcd4));
        x += r * 2 + 40;
    }
    return c.ToPicture();
}

}  // namespace

void RegisterNameArt() {
    art::Register("snowball/ui/name_bg", Background);
    art::Register("snowball/ui/name_ribbon", Ribbon);
    art::Register("snowball/ui/name_card", Card);
    art::Register("snowball/ui/name_plate", Plate);
    art::Register("snowball/ui/name_field", Field);
    art::Register("snowball/ui/name_dice", Dice);
    art::Register("snowball/ui/name_back", Back);
    art::Register("snowball/ui/name_snowballs", Snowballs);
}
