// The generic UI pieces every game shares ("ui/..."), and the painters behind them so that a
// game can paint its own piece in the same style (a button of its colour, a card of its size).
// docs/art.md is the style guide: colours, radii, shadows, sizes.
#pragma once

#include "engine/art/Paint.h"
#include "engine/art/Picture.h"

namespace engine::art {

// Registers every "ui/..." picture: ui/card, ui/panel, ui/button_gold, ui/button_blue,
// ui/button_gray, ui/button_red, ui/button_green, ui/close, ui/coin, ui/lock, ui/star,
// ui/star_empty, ui/video, ui/video_frame, ui/toast, ui/dim, ui/glow, ui/progress_bg,
// ui/progress_fill, ui/vibration_on, ui/vibration_off. Painting waits for the first Get.
void RegisterUiArt();

namespace ui {

// The kit's colours (docs/art.md lists them with their roles).
namespace color {
inline constexpr Rgba kInk = Rgba::Hex(0x1f1f24);       // text on light cards
inline constexpr Rgba kNight = Rgba::Hex(0x1b2838);     // dark backgrounds
inline constexpr Rgba kNavy = Rgba::Hex(0x2a3f5f);      // panels on dark
inline constexpr Rgba kCream = Rgba::Hex(0xfff4d6);     // text on dark
inline constexpr Rgba kGold = Rgba::Hex(0xffc83d);      // primary, coins, stars
inline constexpr Rgba kGoldDeep = Rgba::Hex(0xf29a1f);  // the gold's shaded side
inline constexpr Rgba kAmber = Rgba::Hex(0xb8650a);     // the gold's lip and outline
inline constexpr Rgba kBrown = Rgba::Hex(0x5a3300);     // labels on gold
inline constexpr Rgba kSky = Rgba::Hex(0x5aa9e6);       // secondary
inline constexpr Rgba kBlue = Rgba::Hex(0x2f7cf6);      // the blue's shaded side
inline constexpr Rgba kCoral = Rgba::Hex(0xff6b5b);     // close, danger
inline constexpr Rgba kMint = Rgba::Hex(0x4ecdc4);      // progress, success
inline constexpr Rgba kLeaf = Rgba::Hex(0x7bc950);      // go, play
inline constexpr Rgba kGrape = Rgba::Hex(0x9b5de5);     // video, special
inline constexpr Rgba kCloud = Rgba::Hex(0xe8e8ed);     // gray buttons, fields
inline constexpr Rgba kMuted = Rgba::Hex(0x86868e);     // secondary text on light
inline constexpr Rgba kShadow = Rgba::Hex(0x000000, 0.3f);
}  // namespace color

// A chunky game button: a face with a vertical gradient over a darker lip, an outline, a lit
// top rim and a soft shadow below.
struct ButtonStyle {
    Rgba top, bottom;  // the face's gradient
    Rgba lip;          // the darker band under the face (its thickness shows the depth)
    Rgba outline;
    float radius = 40;
};
ButtonStyle GoldButton();
ButtonStyle BlueButton();
ButtonStyle GrayButton();
ButtonStyle RedButton();
ButtonStyle GreenButton();
ButtonStyle PurpleButton();

// Every painter gives a picture of exactly width × height pixels. Pieces that stretch (buttons,
// cards, panels, pills, bars) carry nine-slice borders.
Picture Button(int width, int height, const ButtonStyle& style);
// A rounded card of `fill` with a soft shadow; the card sits `margin` pixels inside the picture.
Picture Card(int width, int height, float radius, const Rgba& fill, int margin = 20);
// A dark glassy panel with a light rim, for menus over a game.
Picture Panel(int width, int height, float radius, const Rgba& top, const Rgba& bottom,
              const Rgba& rim);
Picture Pill(int width, int height, const Rgba& fill);
Picture Coin(int size);
Picture Star(int size, const Rgba& face, const Rgba& edge);
Picture Lock(int size);
Picture Close(int size);
Picture PlayBadge(int size);
// A soft round light, white in the middle and clear at the rim.
Picture Glow(int size);
// A white picture, for full-screen dims and plain boxes tinted by their image.
Picture Plain(int width, int height, const Rgba& color);

}  // namespace ui
}  // namespace engine::art
