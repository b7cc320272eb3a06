// The templates of the dash game: every type the pool keeps, and the selectable cubes.
#pragma once

#include "engine/core/Template.h"

#include <string>
#include <vector>

namespace dash_scene {

// Draw order of the world, back to front.
inline constexpr int kSkyOrder = -30;
inline constexpr int kHillsOrder = -20;
inline constexpr int kChainOrder = -5;
inline constexpr int kPieceOrder = 0;
inline constexpr int kGroundOrder = 5;
inline constexpr int kCollectOrder = 8;
inline constexpr int kTrailOrder = 9;
inline constexpr int kPlayerOrder = 10;
inline constexpr int kEffectOrder = 12;

// In the order of the pool's buffers (dash_content::PoolBuffers).
std::vector<engine::Template> PoolTemplates();
std::vector<engine::Template> CubeTemplates();

std::string CubeSprite(int index);  // 1-based

}  // namespace dash_scene
