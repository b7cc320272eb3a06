// The keeper game's content tables: the character's skins (names, prices, looks) and the sky's
// colour pairs. Names carry no "," (the bought list separates them with it).
#pragma once

#include "games/keeper/BgColorTemplate.h"

#include <cstdint>
#include <span>
#include <vector>

namespace keeper {

enum class Accessory { none, sprout, ears, antenna, crown, horns };

struct SkinLook {
    const char* name;      // shown to the player, and the skin's identity in the stored settings
    int price;             // special points; 0 for the one owned from the start
    uint32_t top, bottom;  // the body's gradient
    Accessory accessory;
};

std::span<const SkinLook> Skins();
std::vector<BgColorTemplate> SkyColours();

}  // namespace keeper
