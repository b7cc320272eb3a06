// ArenaArt: the pictures of the snowball round ("snowball/…": the snow on the floor, the
// joystick) and the materials its 3D pieces are drawn with.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"

#include <memory>

namespace arena_art {
inline constexpr const char* kSnow = "snowball/snow";
inline constexpr const char* kStickBase = "snowball/stick_base";
inline constexpr const char* kStickKnob = "snowball/stick_knob";

// Registers the painters.
void Register();

// A plain material; `texture` is an art name or empty; transparent ones blend. The floor's snow
// materials ("snowball/snow", "snowball/drift", "snowball/glaze") glow a little beyond the sun
// so they read white.
std::shared_ptr<engine::Material> Make(const char* name, engine::Color color,
                                       const char* texture = "", bool transparent = false);

// The characters' coats: the player's first, then one for each bot.
engine::Color Coat(int index);
// A darker shade of a coat for the hat, a lighter for the scarf's stripe.
engine::Color Shade(engine::Color c, float t);
}  // namespace arena_art
