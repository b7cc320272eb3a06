// The shell's colours, so that the boot screen, the hubs and the placeholders read as one app.
// docs/art.md gives each its role; engine/art/UiArt.h paints with the same values.
#pragma once

#include "engine/core/Math.h"

namespace palette {

inline const engine::Color kNight = engine::Color::Hex(0x1b2838);  // dark backgrounds
inline const engine::Color kPanel = engine::Color::Hex(0x2a3f5f);  // panels on dark
inline const engine::Color kGold =
    engine::Color::Hex(0xffc83d);  // primary, coins, headings on dark
inline const engine::Color kCream = engine::Color::Hex(0xfff4d6);    // text on dark
inline const engine::Color kCoral = engine::Color::Hex(0xff6b5b);    // the crowd game, danger
inline const engine::Color kMint = engine::Color::Hex(0x4ecdc4);     // the snowball game, progress
inline const engine::Color kSky = engine::Color::Hex(0x5aa9e6);      // the mini-bot game, secondary
inline const engine::Color kGrape = engine::Color::Hex(0x9b5de5);    // the dash game, video
inline const engine::Color kLeaf = engine::Color::Hex(0x7bc950);     // the keeper game, go
inline const engine::Color kBrown = engine::Color::Hex(0x5a3300);    // text on gold
inline const engine::Color kInk = engine::Color::Hex(0x1f1f24);      // text on light cards
inline const engine::Color kMuted = engine::Color::Hex(0x8a6a44);    // secondary text on cream
inline const engine::Color kDeepSea = engine::Color::Hex(0x0b3a66);  // text on mint
inline const engine::Color kShade = engine::Color::Hex(0x000000, 0.6f);  // dims under panels
inline const engine::Color kWhite = engine::Color::white;

}  // namespace palette
