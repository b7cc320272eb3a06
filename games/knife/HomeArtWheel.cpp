// The lucky wheel's pictures: six bright segments with a coin each, the bulb-studded rim, the
// pointer, the hub, the panel behind it, and the reward panel.
#include "engine/art/Art.h"
#include "engine/art/UiArt.h"
#include "engine/core/Math.h"
#include "games/knife/HomeArt.h"
#include "games/knife/HomeArtKit.h"

namespace {

using namespace home_art::kit;

constexpr int kWheelPx = 840;  // pixels; shown 8.4 world units wide

// Segment i is centred at (−90 + 60 i) degrees on the picture (clockwise from the right), so
// "Reward1" starts under the pointer at the top and the rewards go round clockwise.
Picture Wheel() {
    Canvas2D c(kWheelPx, kWheelPx);
    const Point o{kWheelPx / 2.0f, kWheelPx / 2.0f};
    const float r = 400;
    const Rgba faces[][2] = {{Hex(0xff8a5b), Hex(0xe0452e)}, {Hex(0x6cc3ff), Hex(0x2f7cf6)},
                             {Hex(0xffd95a), Hex(0xf29a1f)}, {Hex(0xb98af5), Hex(0x7b3fd0)},
                             {Hex(0x8fe36a), Hex(0x3fa84a)}, {Hex(0xff7ab0), Hex(0xd33a7a)}};
    for (int i = 0; i < 6; ++i) {
        const float mid = -90 + 60.0f * static_cast<float>(i);
        c.Fill(Path().Sector(o, r, 0, mid - 30, mid + 30),
               Paint::Radial(o, r, faces[i][0], faces[i][1]));
        // A lighter wedge down the middle gives the segment a soft ridge.
        c.Fill(Path().Sector(o, r, 0, mid - 6, mid + 6), Hex(0xffffff, 0.08f));
        c.Line(o,
               {o.x + r * std::cos((mid - 30) * engine::math::kDeg2Rad),
                o.y + r * std::sin((mid - 30) * engine::math::kDeg2Rad)},
               6, Hex(0xfff4d6, 0.9f));
    }
    // A coin near the rim of each segment, growing with its reward.
    for (int i = 0; i < 6; ++i) {
        const float mid = (-90 + 60.0f * static_cast<float>(i)) * engine::math::kDeg2Rad;
        const Point at{o.x + 300 * std::cos(mid), o.y + 300 * std::sin(mid)};
        const float size = 62 + 6.0f * static_cast<float>(i);
        const Picture coin = engine::art::ui::Coin(static_cast<int>(size));
        c.DrawPicture(coin, RectF::Centred(at, size, size));
    }
    c.FillCircle(
        o, r,
        Paint::Radial({o.x, o.y - 120}, r, {{0, Hex(0xffffff, 0.12f)}, {1, Hex(0x000000, 0.15f)}}));
    return c.ToPicture();
}

// The rim: a gold ring studded with light bulbs, drawn over the wheel's edge, and its shadow.
Picture Rim() {
    Canvas2D c(900, 900);
    const Point o{450, 446};
    c.DropShadow(Path().Ring(o, 446, 398), {Hex(0x000000, 0.5f), {0, 12}, 20});
    c.Fill(Path().Ring(o, 440, 396), Paint::Radial({450, 300}, 520, Hex(0xffe486), Hex(0xb8650a)));
    c.StrokeCircle(o, 438, 4, Hex(0x7a3e06));
    c.StrokeCircle(o, 398, 4, Hex(0x7a3e06));
    for (int i = 0; i < 24; ++i) {
        const float a = static_cast<float>(i) * 15 * engine::math::kDeg2Rad;
        const Point b{o.x + 418 * std::cos(a), o.y + 418 * std::sin(a)};
        const bool lit = i % 2 == 0;
        c.FillCircle(b, 16,
                     Paint::Radial(b, 16, lit ? Hex(0xffffff, 0.9f) : Hex(0xffd27a, 0.6f),
                                   Hex(0xffc83d, 0)));
        c.FillCircle(b, 8, lit ? Hex(0xfffbe6) : Hex(0xffb13d));
    }
    return c.ToPicture();
}

// A red pointer hanging from the top, tip down into the wheel.
Picture Pointer() {
    Canvas2D c(160, 200);
    const Path p =
        Path().MoveTo({80, 190}).LineTo({30, 70}).CubicTo({20, 10}, {140, 10}, {130, 70}).Close();
    c.DropShadow(p, {Hex(0x000000, 0.45f), {0, 6}, 8});
    c.Fill(p, Vertical(10, 190, Hex(0xff8a7a), Hex(0xc81e1e)));
    c.InnerShadow(p, Hex(0xffffff, 0.55f), {0, 5}, 4);
    c.Stroke(p, 4, Hex(0x7a0c0c));
    c.FillCircle({80, 66}, 22, Vertical(44, 88, Hex(0xffe486), Hex(0xf29a1f)));
    return c.ToPicture();
}

// The knob at the wheel's centre.
Picture Hub() {
    Canvas2D c(200, 200);
    const Point o{100, 96};
    c.DropShadow(Path().Circle(o, 80), {Hex(0x000000, 0.45f), {0, 8}, 12});
    c.FillCircle(o, 80, Vertical(16, 176, Hex(0xffe486), Hex(0xb8650a)));
    c.FillCircle(o, 62, Vertical(34, 158, Hex(0xff8a7a), Hex(0xc81e1e)));
    c.Fill(Path().Star(o, 44, 19, 5), Hex(0xfff4d6));
    c.Fill(Path().Ellipse({100, 62}, 48, 20), Hex(0xffffff, 0.3f));
    return c.ToPicture();
}

// The dark stage the wheel stands on: a plum glow in the middle of the screen.
Picture WheelPanel() {
    Canvas2D c(1080, 1240);
    const Point o{540, 560};
    c.FillCircle(o, 620, Paint::Radial(o, 620, Hex(0xffc83d, 0.35f), Hex(0xffc83d, 0)));
    Rays(c, o, 20, 620, Hex(0xffffff, 0.07f));
    for (int i = 0; i < 18; ++i)
        Sparkle(c, {540 + Jitter(i, 51) * 500, 600 + Jitter(i, 52) * 560},
                8 + std::fabs(Jitter(i, 53)) * 12, Hex(0xffffff, 0.7f));
    return c.ToPicture();
}

// The reward card: a gold header over a cream well, with a burst behind the coins.
Picture RewardPanel() {
    Canvas2D c(800, 760);
    const RectF body{12, 8, 776, 732};
    const Path outer = Path().RoundedRect(body, 60);
    c.DropShadow(outer, {Hex(0x000000, 0.5f), {0, 12}, 24});
    c.Fill(outer, Vertical(body.y, body.bottom(), Hex(0x5a3566), Hex(0x2a1832)));
    c.StrokeRoundedRect(body.Inset(6), 54, 5, Hex(0xffc83d, 0.9f));
    const RectF header{body.x + 24, body.y + 24, body.w - 48, 116};
    const Path head = Path().RoundedRect(header, {40, 40, 16, 16});
    c.Fill(head, Vertical(header.y, header.bottom(), Hex(0xffe486), Hex(0xf29a1f)));
    c.InnerShadow(head, Hex(0xffffff, 0.6f), {0, 6}, 4);
    const RectF well{body.x + 24, header.bottom() + 18, body.w - 48, 380};
    const Path w = Path().RoundedRect(well, 30);
    c.Fill(w, Vertical(well.y, well.bottom(), Hex(0xfff6e0), Hex(0xffe7bd)));
    c.InnerShadow(w, Hex(0x8a5a1a, 0.35f), {0, 8}, 10);
    const Point o{400, well.y + 150};
    c.Save();
    c.Clip(w);
    Rays(c, o, 16, 320, Hex(0xffc83d, 0.45f));
    c.Restore();
    return c.ToPicture();
}

}  // namespace

namespace home_art {

void RegisterWheel() {
    namespace art = engine::art;
    art::Register(kWheel, Wheel);
    art::Register(kWheelRim, Rim);
    art::Register(kWheelPointer, Pointer);
    art::Register(kWheelHub, Hub);
    art::Register(kWheelPanel, WheelPanel);
    art::Register(kRewardPanel, RewardPanel);
}

}  // namespace home_art
