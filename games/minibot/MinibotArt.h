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
// Pictures painted at the size they are shown (canvas points), so each is copied as it is:
// a stretched picture, or a nine-sliced one's stretched middle, goes through the software
// renderer's scaling pixel by pixel at every frame.
struct ShownSize {
    float width, height;
};
// The head-up plaques: the countdown's, the eliminations' and the top three's.
inline constexpr const char* kHudClock = "minibot/hud_clock";
inline constexpr ShownSize kHudClockSize{300, 110};
inline constexpr const char* kHudKills = "minibot/hud_kills";
inline constexpr ShownSize kHudKillsSize{300, 84};
inline constexpr const char* kHudTop = "minibot/hud_top";
inline constexpr ShownSize kHudTopSize{440, 190};
// The start screen: the plate under the name, the name field, the start, video, back and the
// two small buttons beside the name; and the continue button of the ends.
inline constexpr const char* kNamePlate = "minibot/name_plate";
inline constexpr ShownSize kNamePlateSize{560, 110};
inline constexpr const char* kNameCard = "minibot/name_card";
inline constexpr ShownSize kNameCardSize{560, 110};
inline constexpr const char* kStartButton = "minibot/button_start";
inline constexpr ShownSize kStartButtonSize{600, 160};
inline constexpr const char* kVideoButton = "minibot/button_video";
inline constexpr ShownSize kVideoButtonSize{600, 120};
inline constexpr const char* kBackButton = "minibot/button_back";
inline constexpr ShownSize kBackButtonSize{160, 110};
inline constexpr const char* kSideButton = "minibot/button_side";
inline constexpr ShownSize kSideButtonSize{130, 110};
inline constexpr const char* kContinueButton = "minibot/button_continue";
inline constexpr ShownSize kContinueButtonSize{560, 140};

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
