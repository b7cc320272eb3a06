// The knife home's pictures ("knife/home/...") and sounds, by name, and their registration.
#pragma once

namespace home_art {

// Each constant is the key that a picture is both registered and looked up under, so painters and
// panels should share it and not spell the string out. As inline constexpr variables they can sit
// in a header included by several files without clashing at link time.
inline constexpr const char* kBackground = "knife/home/bg";
inline constexpr const char* kTitle = "knife/home/title";
inline constexpr const char* kStage = "knife/home/stage";
inline constexpr const char* kPlayButton = "knife/home/button_play";
inline constexpr const char* kShopButton = "knife/home/button_shop";
inline constexpr const char* kGiftButton = "knife/home/button_gift";
inline constexpr const char* kSettingsButton = "knife/home/button_settings";
inline constexpr const char* kRatingButton = "knife/home/button_rating";
inline constexpr const char* kBackButton = "knife/home/button_back";
inline constexpr const char* kWheelButton = "knife/home/button_wheel";
inline constexpr const char* kLabelPill = "knife/home/label_pill";
inline constexpr const char* kApple = "knife/home/apple";
inline constexpr const char* kApplePill = "knife/home/apple_pill";
inline constexpr const char* kGiftBurst = "knife/home/gift_burst";
// The shop.
inline constexpr const char* kShopPanel = "knife/home/shop_panel";
inline constexpr const char* kCounterPill = "knife/home/counter_pill";
inline constexpr const char* kSlot = "knife/home/shop_slot";  // white, tinted per entry
// Painted 212 pixels wide against the slot's 200, so it shows 6 pixels outside the slot on each
// side.
inline constexpr const char* kSelectFrame = "knife/home/select_frame";
inline constexpr const char* kRays = "knife/home/rays";
inline constexpr const char* kSparkles = "knife/home/sparkles";
inline constexpr const char* kVideoButton = "knife/home/button_video";
// The settings.
inline constexpr const char* kSettingsPanel = "knife/home/settings_panel";
inline constexpr const char* kRow = "knife/home/settings_row";
// The two switch pictures share one size and one track outline, so the on picture covers the off
// one when laid over it.
inline constexpr const char* kToggleOn = "knife/home/toggle_on";
inline constexpr const char* kToggleOff = "knife/home/toggle_off";
inline constexpr const char* kSoundIcon = "knife/home/icon_sound";
// The lucky wheel.
inline constexpr const char* kWheel = "knife/home/wheel";
// The ring runs from radius 396 to 440 and the wheel is painted to radius 400, so the rim overlaps
// the wheel's edge.
inline constexpr const char* kWheelRim = "knife/home/wheel_rim";
inline constexpr const char* kWheelPointer = "knife/home/wheel_pointer";
inline constexpr const char* kWheelHub = "knife/home/wheel_hub";
inline constexpr const char* kWheelPanel = "knife/home/wheel_panel";
inline constexpr const char* kRewardPanel = "knife/home/reward_panel";
// Stands outside the "knife/home/" prefix. The coins on the wheel's segments don't use this key:
// Wheel paints them with ui::Coin, each at its own size.
inline constexpr const char* kCoin = "ui/coin";

// Registers every picture above; painting waits for the first draw.
void Register();

}  // namespace home_art

namespace home_sound {

// Sound keys carry the same prefix as the picture keys. Both namespaces also have a Register, so
// calls from outside must name the namespace.
inline constexpr const char* kButton = "knife/home/button";
inline constexpr const char* kGift = "knife/home/gift";
inline constexpr const char* kUnlock = "knife/home/unlock";
inline constexpr const char* kLock = "knife/home/lock";
// A shop entry plays this for both unlocking and confirming.
inline constexpr const char* kConfirm = "knife/home/confirm";
inline constexpr const char* kRandomStep = "knife/home/random_step";
inline constexpr const char* kWheelTick = "knife/home/wheel_tick";
inline constexpr const char* kWheelStop = "knife/home/wheel_stop";
inline constexpr const char* kTimeTick = "knife/home/time_tick";  // the continue countdown

// Synthesizes every sound above and registers it.
void Register();

}  // namespace home_sound
