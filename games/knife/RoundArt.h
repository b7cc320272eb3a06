// The round's pictures: blades ("knife/blade_<i>"), discs, apples, particles' looks, stage
// icons, the continue timer and the panels ("knife/round/..."), painted in code.
#pragma once

#include "engine/art/Canvas2D.h"

#include <string>

namespace roundart {

namespace art = engine::art;

// Registers every painter of the round (blades included). Safe to call more than once.
void RegisterRoundArt();

// The blade pictures, one per knife of the catalogue.
void RegisterBladeArt();
// The disc pictures: wood, blue wood, every boss, and the pieces they burst into.
void RegisterDiscArt();
// Apples, the HUD, the panels and their buttons.
void RegisterRoundUiArt();

// Blade pictures are painted at this size (shown 1 world unit tall in the round, larger in
// the shop); the knife's sprite keeps the same proportions.
inline constexpr int kBladeWidth = 96;
inline constexpr int kBladeHeight = 384;
// The art name of blade i.
std::string BladeName(int index);

inline art::Rgba Hex(uint32_t rgb, float a = 1) {
    return art::Rgba::Hex(rgb, a);
}
inline art::Paint Vertical(float y0, float y1, const art::Rgba& top, const art::Rgba& bottom) {
    return art::Paint::Linear({0, y0}, {0, y1}, top, bottom);
}

}  // namespace roundart
