// MinibotArt: the pictures of the mini-bot arena ("minibot/…": the eleven characters' patterned
// skins, the logo, the tap hint, the size-up badge, the joystick, the name tags, the end card
// and the plaques) and the materials its 3D pieces are drawn with.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>

namespace minibot_art {
inline constexpr const char* kLogo = "minibot/logo";
inline constexpr const char* kHand = "minibot/hand";
inline constexpr const char* kSizeUp = "minibot/sizeup";
inline constexpr const char* kStickBase = "minibot/stick_base";
inline constexpr const char* kStickKnob = "minibot/stick_knob";
inline constexpr const char* kTagBot = "minibot/tag_bot";
inline constexpr const char* kTagPlayer = "minibot/tag_player";
inline constexpr const char* kPanel = "minibot/panel";
inline constexpr const char* kHud = "minibot/hud";

// Registers the painters.
void Register();

// Character `index`'s skin picture: the player's is 0.
std::string Skin(int index);
// The characters' colours: the player's sky first, then one for each bot.
engine::Color Coat(int index);
engine::Color Shade(engine::Color c, float t);

std::shared_ptr<engine::Material> Make(std::string name, engine::Color color,
                                       std::string texture = {});
}  // namespace minibot_art
