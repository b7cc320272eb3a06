/*
 * Paints the arena's pictures in code and builds its colours and materials. Register ties each
 * picture's name to a painter, and a painter draws on a canvas of fixed or given size and returns
 * the result. Skins, logo and materials share the helpers Coat, Shade and Make, so a character's
 * colour comes from one table. Drawing order matters throughout, as later shapes cover earlier
 * ones.
 */
#include "games/minibot/MinibotArt.h"

#include "engine/art/Art.h"
#include "engine/art/Canvas2D.h"
#include "engine/art/Path.h"
#include "engine/art/UiArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace art = engine::art;

namespace {

// One coat for each of the eleven skins that Register names; a change in the count must be made
// there too.
constexpr std::array<uint32_t, 11> kCoats{0x5aa9e6, 0xff6b5b, 0xffb627, 0x9b5de5,
                                          0x2ec4b6, 0xf15bb5, 0x7bc950, 0xff8c42,
                                          0x3d5af1, 0xe63946, 0x8d6e63};

art::Rgba RgbaOf(engine::Color c, float a = 1) {
    return {c.r, c.g, c.b, a};
}

// A skin: the coat colour with one of four patterns in a lighter and a darker shade, so two
// characters of close colours still tell apart in a crowd.
art::Picture SkinPicture(int index) {
    constexpr int kSize = 128;
    const engine::Color coat = minibot_art::Coat(index);
    const art::Rgba light = RgbaOf(minibot_art::Shade(coat, 0.45f));
    const art::Rgba dark = RgbaOf(minibot_art::Shade(coat, -0.3f));
    art::Canvas2D c(kSize, kSize);
    c.FillRect({0, 0, kSize, kSize}, RgbaOf(coat));
    // Skins 0, 4 and 8 get stripes, 1, 5 and 9 dots, 2, 6 and 10 checks, 3 and 7 the zigzag.
    switch (index % 4) {
        case 0:  // stripes
            // Stripes start at 8, 40, 72 and 104 and are 14 high, so the last ends at 118, inside
            // the 128 square.
            for (int k = 0; k < 4; ++k)
                c.FillRect({0, 8.0f + 32.0f * static_cast<float>(k), kSize, 14}, light);
            break;
        case 1:  // dots
            // Odd rows shift by 8, which puts their last dot at 120; with a radius of 8 it just
            // reaches the edge at 128.
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x)
                    c.FillCircle({16.0f + 32.0f * static_cast<float>(x) + (y % 2) * 8.0f,
                                  16.0f + 32.0f * static_cast<float>(y)},
                                 8, light);
            break;
        case 2:  // checks
            // Four tiles of 32 fill the side of 128, and those with an odd x + y are painted, 8 of
            // the 16.
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x)
                    if ((x + y) % 2)
                        c.FillRect(
                            {32.0f * static_cast<float>(x), 32.0f * static_cast<float>(y), 32, 32},
                            dark);
            break;
        default:  // zigzag
            for (int k = 0; k < 3; ++k) {
                const float y = 20.0f + 42.0f * static_cast<float>(k);
                // Even pieces run from y to y + 12 and odd ones back, so each starts where the
                // last ended; eight of 16 span the full width.
                for (int s = 0; s < 8; ++s)
                    c.Line({16.0f * static_cast<float>(s), y + (s % 2 ? 12.0f : 0.0f)},
                           {16.0f * static_cast<float>(s + 1), y + (s % 2 ? 0.0f : 12.0f)}, 7,
                           light);
            }
    }
    // Drawn last, so the frame covers the pattern's ends along the edges.
    c.StrokeRoundedRect({2, 2, kSize - 4, kSize - 4}, 6, 4, dark);
    return c.ToPicture();
}

// The logo: a sky plaque with a row of little bots along its top.
art::Picture Logo() {
    constexpr float kW = 860, kH = 300;
    art::Canvas2D c(static_cast<int>(kW), static_cast<int>(kH));
    // The plaque spans 60 to 270 in height: room above for the bots' heads and 30 below for the
    // shadow.
    const art::RectF plaque{20, 60, kW - 40, kH - 90};
    c.DropShadow(art::Path().RoundedRect(plaque, 60),
                 {art::Rgba::Hex(0x0b3a66, 0.4f), {0, 10}, 18});
    c.FillRoundedRect(plaque, 60,
                      art::Paint::Linear({0, 60}, {0, kH - 30}, art::Rgba::Hex(0x8fd0ff),
                                         art::Rgba::Hex(0x2f80c8)));
    // The inset of 8 is taken off the radius too, 60 to 52, which keeps the line parallel to the
    // plaque's corners.
    c.StrokeRoundedRect(plaque.Inset(8), 52, 6, art::Rgba::Hex(0xffffff, 0.8f));
    // Seven heads from x = 130 to 730 centre on 430, half the width. They reach down to 70, ten
    // past the plaque's top, so they are painted after it.
    for (int k = 0; k < 7; ++k) {
        const float x = 130.0f + 100.0f * static_cast<float>(k);
        const art::Rgba coat = RgbaOf(minibot_art::Coat(k));
        c.FillRoundedRect({x - 26, 18, 52, 52}, 12, coat);
        c.FillCircle({x - 10, 40}, 6, art::Rgba::Hex(0xffffff));
        c.FillCircle({x + 10, 40}, 6, art::Rgba::Hex(0xffffff));
        c.FillCircle({x - 10, 41}, 3, art::Rgba::Hex(0x1f1f24));
        c.FillCircle({x + 10, 41}, 3, art::Rgba::Hex(0x1f1f24));
    }
    return c.ToPicture();
}

// The tap hint: a round white hand-press mark with rings.
art::Picture Hand() {
    constexpr float kSize = 240, kMid = kSize / 2;
    art::Canvas2D c(static_cast<int>(kSize), static_cast<int>(kSize));
    // With its stroke the outer ring reaches 104 of the 120 from middle to edge, so it is not cut
    // off.
    c.StrokeCircle({kMid, kMid}, 100, 8, art::Rgba::Hex(0xffffff, 0.5f));
    c.StrokeCircle({kMid, kMid}, 72, 8, art::Rgba::Hex(0xffffff, 0.75f));
    c.FillCircle({kMid, kMid}, 44,
                 art::Paint::Radial({kMid - 10, kMid - 14}, 60, art::Rgba::Hex(0xffffff),
                                    art::Rgba::Hex(0xcfe8ff)));
    return c.ToPicture();
}

// The size-up badge: a gold star burst with an up arrow.
art::Picture SizeUp() {
    constexpr float kSize = 320, kMid = kSize / 2;
    art::Canvas2D c(static_cast<int>(kSize), static_cast<int>(kSize));
    std::array<art::Point, 24> star{};
    // The 24 points stand 15 degrees apart and alternate between radius 150 and 110, which makes
    // twelve tips; 150 stays inside the half size of 160.
    for (size_t k = 0; k < star.size(); ++k) {
        const float a = 6.2832f * static_cast<float>(k) / static_cast<float>(star.size());
        const float r = k % 2 ? 110.0f : 150.0f;
        star[k] = {kMid + r * std::cos(a), kMid + r * std::sin(a)};
    }
    c.FillPolygon(star, art::Paint::Radial({kMid, kMid}, 150, art::Rgba::Hex(0xffe27a),
                                           art::Rgba::Hex(0xffa41b)));
    // The outline runs clockwise from the tip and mirrors about the middle: a head 128 wide down
    // to 140, then a shaft 52 wide down to 240.
    const std::array<art::Point, 7> arrow{art::Point{kMid, 60},       art::Point{kMid + 64, 140},
                                          art::Point{kMid + 26, 140}, art::Point{kMid + 26, 240},
                                          art::Point{kMid - 26, 240}, art::Point{kMid - 26, 140},
                                          art::Point{kMid - 64, 140}};
    c.FillPolygon(arrow, art::Rgba::Hex(0xffffff));
    return c.ToPicture();
}

// The stick's base and knob are painted at the size the joystick shows them (300 and 140
// canvas points), so they are copied as they are rather than scaled at every frame of play.
art::Picture StickBase() {
    // The radii are written for a 320 square and scaled by 0.9375, so the disc's 150 becomes about
    // 140.6. The ring's outer edge, 146 plus half of 8, falls on the same circle.
    constexpr float kSize = 300, kMid = kSize / 2, kScale = kSize / 320;
    art::Canvas2D c(static_cast<int>(kSize), static_cast<int>(kSize));
    c.FillCircle({kMid, kMid}, 150 * kScale, art::Rgba::Hex(0xffffff, 0.3f));
    c.StrokeCircle({kMid, kMid}, 146 * kScale, 8 * kScale, art::Rgba::Hex(0x5aa9e6, 0.9f));
    return c.ToPicture();
}

art::Picture StickKnob() {
    // The figures are for a 150 square, scaled by about 0.933: the disc's 62 becomes about 57.9 of
    // the 70 available.
    constexpr float kSize = 140, kMid = kSize / 2, kScale = kSize / 150;
    art::Canvas2D c(static_cast<int>(kSize), static_cast<int>(kSize));
    c.FillCircle({kMid, kMid}, 62 * kScale,
                 art::Paint::Radial({kMid - 16 * kScale, kMid - 22 * kScale}, 80 * kScale,
                                    art::Rgba::Hex(0xb8e2ff), art::Rgba::Hex(0x2f80c8)));
    c.StrokeCircle({kMid, kMid}, 61 * kScale, 3 * kScale, art::Rgba::Hex(0x1c5b92));
    return c.ToPicture();
}

// A name tag: a pill of `fill` with a `rim`, its rim as thick for its height as the tags' 72.
art::Picture Tag(float w, float h, uint32_t fill, uint32_t rim) {
    // A height of 72 gives a rim of 4, a height of 36 a rim of 2.
    const float stroke = 4 * h / 72;
    art::Canvas2D c(static_cast<int>(w), static_cast<int>(h));
    // The radius is half the inset height, so the ends are full half circles: at 72 the fill is 68
    // high with a radius of 34.
    c.FillRoundedRect({2, 2, w - 4, h - 4}, h / 2 - 2, art::Rgba::Hex(fill, 0.85f));
    // A stroke lies half on each side of its path, so the path is inset by half the rim plus 1 and
    // the rim stays one point inside the picture.
    c.StrokeRoundedRect({stroke / 2 + 1, stroke / 2 + 1, w - stroke - 2, h - stroke - 2},
                        h / 2 - stroke / 2 - 1, stroke, art::Rgba::Hex(rim));
    return c.ToPicture();
}

art::Picture KitButton(minibot_art::ShownSize size, const art::ui::ButtonStyle& style) {
    // The casts drop any fraction of a point.
    return art::ui::Button(static_cast<int>(size.width), static_cast<int>(size.height), style);
}

art::Picture Panel() {
    constexpr float kW = 900, kH = 1100;
    art::Canvas2D c(static_cast<int>(kW), static_cast<int>(kH));
    const art::RectF card{20, 20, kW - 40, kH - 40};
    c.DropShadow(art::Path().RoundedRect(card, 70), {art::Rgba::Hex(0x000000, 0.4f), {0, 14}, 24});
    c.FillRoundedRect(
        card, 70,
        art::Paint::Linear({0, 20}, {0, kH}, art::Rgba::Hex(0xeaf6ff), art::Rgba::Hex(0xbfe0fb)));
    // Inset by 10 with the radius cut from 70 to 60, so the border runs parallel to the card's
    // corners.
    c.StrokeRoundedRect(card.Inset(10), 60, 8, art::Rgba::Hex(0x5aa9e6));
    return c.ToPicture();
}

// A head-up plaque painted at the size it is shown (canvas points), so each is one plain copy
// a frame: a stretched picture goes through the renderer's scaling, pixel by pixel.
art::Picture Hud(minibot_art::ShownSize size) {
    const float w = size.width, h = size.height;
    // The corners of the first plaque (520 × 120, a radius of 50), kept in proportion to the
    // shorter side.
    const float radius = std::min(50.0f / 520 * w, 50.0f / 120 * h);
    art::Canvas2D c(static_cast<int>(w), static_cast<int>(h));
    c.FillRoundedRect({4, 4, w - 8, h - 8}, radius, art::Rgba::Hex(0x12365a, 0.6f));
    // Its path lies 2 inside the fill and it is 4 wide, so its outer edge meets the fill's edge at
    // 4.
    c.StrokeRoundedRect({6, 6, w - 12, h - 12}, radius - 2, 4, art::Rgba::Hex(0x8fd0ff, 0.9f));
    return c.ToPicture();
}

}  // namespace

void minibot_art::Register() {
    art::Register(kLogo, Logo);
    art::Register(kHand, Hand);
    art::Register(kSizeUp, SizeUp);
    art::Register(kStickBase, StickBase);
    art::Register(kStickKnob, StickKnob);
    art::Register(kTagBot, [] { return Tag(280, 72, 0x12365a, 0x8fd0ff); });
    art::Register(kTagPlayer, [] { return Tag(280, 72, 0xffe27a, 0xffa41b); });
    art::Register(kNamePlate, [] {
        return Tag(kNamePlateSize.width, kNamePlateSize.height, 0xffe27a, 0xffa41b);
    });
    // The kit's card (176 points, corners of 44 on a margin of 20) as it shows at 110 points
    // high: its corners shrunk to fit, by 110 / 126.
    art::Register(kNameCard, [] {
        return art::ui::Card(static_cast<int>(kNameCardSize.width),
                             static_cast<int>(kNameCardSize.height), 38.4f, art::kWhite, 17);
    });
    art::Register(kStartButton, [] { return KitButton(kStartButtonSize, art::ui::GreenButton()); });
    art::Register(kVideoButton, [] { return KitButton(kVideoButtonSize, art::ui::BlueButton()); });
    art::Register(kBackButton, [] { return KitButton(kBackButtonSize, art::ui::RedButton()); });
    art::Register(kSideButton, [] { return KitButton(kSideButtonSize, art::ui::BlueButton()); });
    art::Register(kContinueButton,
                  [] { return KitButton(kContinueButtonSize, art::ui::GoldButton()); });
    art::Register(kPanel, Panel);
    // The size is captured by value, since the list of pairs is gone after the loop while a
    // painter may be kept.
    for (const auto& [name, size] :
         {std::pair{kHudClock, kHudClockSize}, std::pair{kHudKills, kHudKillsSize},
          std::pair{kHudTop, kHudTopSize}})
        art::Register(name, [size] { return Hud(size); });
    // Each painter holds its own copy of k, so the name and the pattern belong to the same index.
    for (int k = 0; k < 11; ++k) art::Register(Skin(k), [k] { return SkinPicture(k); });
}

std::string minibot_art::Skin(int index) {
    return "minibot/skin" + std::to_string(index);
}

// The remainder keeps the lookup inside the table: 11 gives the first coat again.
engine::Color minibot_art::Coat(int index) {
    return engine::Color::Hex(kCoats[static_cast<size_t>(index) % kCoats.size()]);
}

// The sign picks the end and the size the share of the way: 0.45 goes 45% towards white, -0.3 goes
// 30% towards black, and 0 changes nothing.
engine::Color minibot_art::Shade(engine::Color c, float t) {
    return t >= 0 ? engine::Color::Lerp(c, engine::Color::white, t)
                  : engine::Color::Lerp(c, engine::Color::black, -t);
}

// Each call makes a new material, so a look is shared only by passing the returned pointer on. The
// texture is held as a name, such as one from Skin, not as a picture.
std::shared_ptr<engine::Material> minibot_art::Make(std::string name, engine::Color color,
                                                    std::string texture) {
    auto m = std::make_shared<engine::Material>();
    m->name = std::move(name);
    m->color = color;
    m->mainTexture = std::move(texture);
    return m;
}
