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

using art::Hex;
using art::Vertical;

}  // namespace roundart
