// The shell's colours, so that the boot screen, the hubs and the placeholders read as one app.
#pragma once

#include "engine/core/Math.h"

namespace palette {

inline const engine::Color kNight = engine::Color::Hex(0x1b2838);
inline const engine::Color kPanel = engine::Color::Hex(0x2a3f5f);
inline const engine::Color kGold = engine::Color::Hex(0xffc83d);
inline const engine::Color kCream = engine::Color::Hex(0xfff4d6);
inline const engine::Color kCoral = engine::Color::Hex(0xff6b5b);
inline const engine::Color kMint = engine::Color::Hex(0x4ecdc4);
inline const engine::Color kSky = engine::Color::Hex(0x5aa9e6);
inline const engine::Color kGrape = engine::Color::Hex(0x9b5de5);
inline const engine::Color kLeaf = engine::Color::Hex(0x7bc950);
inline const engine::Color kShade = engine::Color::Hex(0x000000, 0.6f);

}  // namespace palette
