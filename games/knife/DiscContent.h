// The round's level content: the normal discs (one per level, index = level − 1) and the boss
// discs, each with its knives, rotation pattern and layouts, read from one tuning table.
#pragma once

#include "engine/core/Template.h"
#include "games/knife/DiscData.h"

#include <vector>

// At least 50 normal discs; the entries at indexes 4, 9, 14, … come round only past level 50.
std::vector<engine::Template> DiscTemplates();
// At least five bosses, each with its own disc picture and burst.
std::vector<Bosses> BossDiscs();
// The apple placed on discs.
engine::Template AppleTemplate();
