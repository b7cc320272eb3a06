// CrowdArt: the crowd game's pictures ("crowd/…": facades, the marker's pill and arrow, the
// panels' cards) and the materials of the town and its people.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"

#include <memory>

namespace crowd_art {
inline constexpr const char* kFacade[4] = {"crowd/facade_flats", "crowd/facade_office",
                                           "crowd/facade_shops", "crowd/facade_tower"};
inline constexpr const char* kPill = "crowd/pill";
inline constexpr const char* kArrow = "crowd/arrow";
inline constexpr const char* kCard = "crowd/card";
inline constexpr const char* kRow = "crowd/row";
inline constexpr const char* kHud = "crowd/hud";
inline constexpr const char* kTitle = "crowd/title";
inline constexpr const char* kPad = "crowd/pad";
inline constexpr const char* kPadKnob = "crowd/pad_knob";

void Register();

std::shared_ptr<engine::Material> Make(const char* name, engine::Color color,
                                       const char* texture = "", bool transparent = false);
// The painted walls' tints, one per facade colour.
engine::Color WallTint(int k);
// `c` lighter (t > 0) or darker (t < 0), t in -1 .. 1.
engine::Color Shade(engine::Color c, float t);
}  // namespace crowd_art
