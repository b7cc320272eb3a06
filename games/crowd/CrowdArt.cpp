#include "games/crowd/CrowdArt.h"

#include "engine/art/Art.h"
#include "engine/art/Canvas2D.h"
#include "engine/art/Path.h"

#include <array>
#include <cstdint>

namespace art = engine::art;

namespace {

uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// A facade: a light wall (the material tints it) with rows of windows, a cornice at the top
// and, for shops, awnings at street level.
art::Picture Facade(int style) {
    constexpr int kW = 128, kH = 128;
    art::Canvas2D c(kW, kH);
    c.FillRect({0, 0, kW, kH},
               art::Paint::Vertical(0, kH, art::Rgba::Hex(0xffffff), art::Rgba::Hex(0xe4e0da)));
    const int cols = style == 3 ? 5 : 4, rows = style == 3 ? 6 : 4;
    const float gx = static_cast<float>(kW) / static_cast<float>(cols);
    const float gy = static_cast<float>(kH - 16) / static_cast<float>(rows);
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < cols; ++k) {
            const float x = gx * static_cast<float>(k) + gx * 0.2f;
            const float y = 14 + gy * static_cast<float>(r) + gy * 0.18f;
            const bool lit = Hash(static_cast<uint32_t>(style * 97 + r * 13 + k)) % 4 == 0;
            const art::Rgba glass = lit ? art::Rgba::Hex(0xffe08a) : art::Rgba::Hex(0x5b7fa6);
            if (style == 2 && r == rows - 1) continue;  // the shop floor below
            c.FillRoundedRect(
                {x, y, gx * 0.6f, gy * 0.62f}, art::Corners(3),
                art::Paint::Vertical(y, y + gy * 0.62f, glass, art::Rgba::Hex(0x34506e)));
            c.FillRect({x - 2, y + gy * 0.62f, gx * 0.6f + 4, 3}, art::Rgba::Hex(0xffffff));
        }
    c.FillRect({0, 0, kW, 10}, art::Rgba::Hex(0xb9b2a8));  // the cornice
    if (style == 2) {
        const float y = kH - gy;
        for (int k = 0; k < cols; ++k) {
            const float x = gx * static_cast<float>(k) + 6;
            c.FillRect({x, y + 4, gx - 12, 12},
                       k % 2 ? art::Rgba::Hex(0xff6b5b) : art::Rgba::Hex(0xfff4d6));
            c.FillRect({x + 4, y + 18, gx - 20, gy - 22}, art::Rgba::Hex(0x3f5e7e));
        }
    }
    return c.ToPicture();
}

// The marker's pill, `w` × `h`: white (tinted by the group colour) with a darker rim and a
// gloss, painted at each size it is shown at so that its ends stay round.
art::Picture Pill(float w, float h) {
    art::Canvas2D c(static_cast<int>(w), static_cast<int>(h));
    const float k = h / 96;  // the pill's proportions are those of its 240 × 96 first painting
    const art::RectF body{6 * k, 6 * k, w - 12 * k, h - 16 * k};
    const float round = body.h / 2;
    c.DropShadow(art::Path().RoundedRect(body, art::Corners(round)),
                 {art::Rgba::Hex(0x000000, 0.3f), {0, 5 * k}, 8 * k});
    c.FillRoundedRect(body, art::Corners(round), art::Rgba::Hex(0xffffff));
    c.FillRoundedRect({14 * k, 10 * k, w - 28 * k, 30 * k}, art::Corners(15 * k),
                      art::Rgba::Hex(0xffffff, 0.35f));
    c.StrokeRoundedRect(body, art::Corners(round), 4 * k, art::Rgba::Hex(0x000000, 0.25f));
    c.FillCircle({48 * k, 46 * k}, 26 * k, art::Rgba::Hex(0xffffff, 0.55f));
    return c.ToPicture();
}

// The edge arrow: a fat chevron pointing up (the marker turns it), `size` square.
art::Picture Arrow(float size) {
    art::Canvas2D c(static_cast<int>(size), static_cast<int>(size));
    const float k = size / 96;
    const std::array<art::Point, 3> tip{art::Point{48 * k, 8 * k}, art::Point{86 * k, 70 * k},
                                        art::Point{10 * k, 70 * k}};
    c.FillPolygon(tip, art::Rgba::Hex(0xffffff));
    c.Stroke(art::Path().Polygon(tip), 4 * k, art::Rgba::Hex(0x000000, 0.3f));
    return c.ToPicture();
}

art::Picture Card(int w, int h, art::Rgba top, art::Rgba bottom) {
    art::Canvas2D c(w, h);
    const art::RectF body{12, 8, static_cast<float>(w) - 24, static_cast<float>(h) - 28};
    c.DropShadow(art::Path().RoundedRect(body, art::Corners(48)),
                 {art::Rgba::Hex(0x000000, 0.35f), {0, 10}, 18});
    c.FillRoundedRect(body, art::Corners(48),
                      art::Paint::Vertical(body.y, body.y + body.h, top, bottom));
    c.StrokeRoundedRect(body, art::Corners(48), 5, art::Rgba::Hex(0xffffff, 0.35f));
    return c.ToPicture();
}

// The title plate of the menu: a coral ribbon.
art::Picture Title() {
    art::Canvas2D c(900, 220);
    const art::RectF body{20, 20, 860, 170};
    c.DropShadow(art::Path().RoundedRect(body, art::Corners(60)),
                 {art::Rgba::Hex(0x000000, 0.35f), {0, 10}, 18});
    c.FillRoundedRect(
        body, art::Corners(60),
        art::Paint::Vertical(20, 190, art::Rgba::Hex(0xff8a7a), art::Rgba::Hex(0xe0483a)));
    c.FillRoundedRect({40, 28, 820, 60}, art::Corners(30), art::Rgba::Hex(0xffffff, 0.25f));
    c.StrokeRoundedRect(body, art::Corners(60), 6, art::Rgba::Hex(0xffc83d));
    return c.ToPicture();
}

// The steering hint: a ring, with its knob a picture of its own so that it can follow the drag.
art::Picture Pad() {
    art::Canvas2D c(240, 240);
    c.FillCircle({120, 120}, 110, art::Rgba::Hex(0xffffff, 0.18f));
    c.StrokeCircle({120, 120}, 106, 6, art::Rgba::Hex(0xffffff, 0.6f));
    return c.ToPicture();
}

art::Picture PadKnob() {
    art::Canvas2D c(80, 80);
    c.FillCircle({40, 40}, 40, art::Rgba::Hex(0xff6b5b, 0.85f));
    return c.ToPicture();
}

}  // namespace

void crowd_art::Register() {
    for (int k = 0; k < 4; ++k) art::Register(kFacade[k], [k] { return Facade(k); });
    art::Register(kPill, [] { return Pill(kPillSize.x, kPillSize.y); });
    art::Register(kTag, [] { return Pill(kTagSize.x, kTagSize.y); });
    art::Register(kArrow, [] { return Arrow(kArrowSize); });
    // Each card is painted at the size it is shown at: a picture stretched onto another size
    // squashes its corners, and the software renderer copies a picture pixel for pixel only
    // at its own size.
    const auto row = [](engine::Vector2 size) {
        return Card(static_cast<int>(size.x), static_cast<int>(size.y), art::Rgba::Hex(0xfff6e0),
                    art::Rgba::Hex(0xffe7bd));
    };
    const auto hud = [](engine::Vector2 size) {
        return Card(static_cast<int>(size.x), static_cast<int>(size.y),
                    art::Rgba::Hex(0x2a3f5f, 0.88f), art::Rgba::Hex(0x1b2838, 0.88f));
    };
    art::Register(
        kCard, [] { return Card(960, 1240, art::Rgba::Hex(0x2a3f5f), art::Rgba::Hex(0x1b2838)); });
    art::Register(kRow, [row] { return row(kRowSize); });
    art::Register(kNameCard, [row] { return row(kNameCardSize); });
    art::Register(kNamePlate, [row] { return row(kNamePlateSize); });
    art::Register(kTimeCard, [row] { return row(kTimeCardSize); });
    art::Register(kHud, [hud] { return hud(kHudSize); });
    art::Register(kKillsCard, [hud] { return hud(kKillsCardSize); });
    art::Register(kTitle, Title);
    art::Register(kPad, Pad);
    art::Register(kPadKnob, PadKnob);
}

std::shared_ptr<engine::Material> crowd_art::Make(const char* name, engine::Color color,
                                                  const char* texture, bool transparent) {
    auto m = std::make_shared<engine::Material>();
    m->name = name;
    m->color = color;
    m->mainTexture = texture;
    m->transparent = transparent;
    return m;
}

engine::Color crowd_art::WallTint(int k) {
    static constexpr std::array<unsigned, 6> kTints{0xffe3c4, 0xcde8f6, 0xe6f4d8,
                                                    0xf7d6e0, 0xfff0b8, 0xdcd6f2};
    return engine::Color::Hex(kTints[static_cast<size_t>(k) % kTints.size()]);
}

engine::Color crowd_art::RoofTint(int k) {
    const engine::Color stone = engine::Color::Hex(0xb9b2a8);
    const engine::Color wall = WallTint(k);
    return {wall.r * stone.r, wall.g * stone.g, wall.b * stone.b, 1};
}

engine::Color crowd_art::Shade(engine::Color c, float t) {
    const float towards = t > 0 ? 1.0f : 0.0f;
    const float k = t > 0 ? t : -t;
    return {c.r + (towards - c.r) * k, c.g + (towards - c.g) * k, c.b + (towards - c.b) * k, c.a};
}
