// The dash game's pictures, painted in code under "dash/": the cubes, the pieces of the three
// modes, the power-ups and their effects, the sky, hills, ground and sun, and the panels' parts.
#pragma once

namespace dash_art {

inline constexpr const char* kSky = "dash/sky";
inline constexpr const char* kHillsFar = "dash/hills_far";
inline constexpr const char* kHillsNear = "dash/hills_near";
inline constexpr const char* kGround = "dash/ground";
// The hills and the ground repeat side by side: each picture is a period (canvas pixels) and a
// few pixels of the next, so neighbours overlap rather than show a seam and each is still
// copied at its painted size (a picture stretched by a hair went through the software
// drawer's scaled copy, most of a frame for the two hill layers and the ground).
inline constexpr int kHillsPeriod = 1080;
inline constexpr int kGroundPeriod = 750;
inline constexpr int kSeamOverlap = 8;
inline constexpr const char* kSun = "dash/sun";
inline constexpr const char* kGlow = "dash/cube_glow";
inline constexpr const char* kSpotlight = "dash/spotlight";

inline constexpr const char* kLogo = "dash/logo";
inline constexpr const char* kRibbon = "dash/ribbon";
inline constexpr const char* kNewBest = "dash/new_best";
inline constexpr const char* kButtonGrape = "dash/button_grape";
inline constexpr const char* kIconBack = "dash/icon_back";
inline constexpr const char* kIconCubes = "dash/icon_cubes";
inline constexpr const char* kIconStore = "dash/icon_store";
inline constexpr const char* kIconSettings = "dash/icon_settings";
inline constexpr const char* kGiftButton = "dash/gift_button";
inline constexpr const char* kSoundOn = "dash/sound_on";
inline constexpr const char* kSoundOff = "dash/sound_off";
inline constexpr const char* kMusicOn = "dash/music_on";
inline constexpr const char* kMusicOff = "dash/music_off";
inline constexpr const char* kCoinStack = "dash/coin_stack";
inline constexpr const char* kSunburst = "dash/sunburst";
inline constexpr const char* kGiftBox = "dash/gift_box";

// Registers every painter (idempotent: a second call paints the same pictures).
void RegisterTumblorArt();

}  // namespace dash_art
