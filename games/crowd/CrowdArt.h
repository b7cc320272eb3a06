// CrowdArt: the crowd game's pictures ("crowd/…": facades, the marker's pill and arrow, the
// panels' cards) and the materials of the town and its people.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"

#include <memory>

namespace crowd_art {
inline constexpr const char* kFacade[4] = {"crowd/facade_flats", "crowd/facade_office",
                                           "crowd/facade_shops", "crowd/facade_tower"};
// The pictures below are painted at the canvas size they are shown at (the sizes beside them).
inline constexpr const char* kPill = "crowd/pill";  // a marker's count
inline constexpr engine::Vector2 kPillSize{150, 60};
inline constexpr const char* kTag = "crowd/tag";  // the plate of a marker's name
inline constexpr engine::Vector2 kTagSize{230, 48};
inline constexpr const char* kArrow = "crowd/arrow";
inline constexpr float kArrowSize = 56;
inline constexpr const char* kCard = "crowd/card";
inline constexpr const char* kRow = "crowd/row";  // a row of the final ranking
inline constexpr engine::Vector2 kRowSize{820, 120};
inline constexpr const char* kNameCard = "crowd/name_card";  // the menu's name block
inline constexpr engine::Vector2 kNameCardSize{960, 300};
inline constexpr const char* kNamePlate = "crowd/name_plate";  // the killer's name
inline constexpr engine::Vector2 kNamePlateSize{820, 150};
inline constexpr const char* kTimeCard = "crowd/time_card";
inline constexpr engine::Vector2 kTimeCardSize{300, 120};
inline constexpr const char* kHud = "crowd/hud";  // the in-game board
inline constexpr engine::Vector2 kHudSize{540, 280};
inline constexpr const char* kKillsCard = "crowd/kills_card";
inline constexpr engine::Vector2 kKillsCardSize{300, 280};
inline constexpr const char* kTitle = "crowd/title";
inline constexpr const char* kPad = "crowd/pad";
inline constexpr const char* kPadKnob = "crowd/pad_knob";

void Register();

std::shared_ptr<engine::Material> Make(const char* name, engine::Color color,
                                       const char* texture = "", bool transparent = false);
// The painted walls' tints, one per facade colour.
engine::Color WallTint(int k);
// The plain roof over the walls of tint `k`: the facade's cornice stone, tinted alike.
engine::Color RoofTint(int k);
// `c` lighter (t > 0) or darker (t < 0), t in -1 .. 1.
engine::Color Shade(engine::Color c, float t);
}  // namespace crowd_art
