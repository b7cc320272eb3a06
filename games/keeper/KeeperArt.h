// The keeper game's pictures ("keeper/..."), painted in code: the character's skins and blink,
// its halo, the keeper's ring, the six obstacle kinds in their looks, arrows, stars, effects,
// the sky's fade and the planet, and the menus' icons.
#pragma once

#include <string>

namespace keeper::art {

// Registers every painter (safe to call more than once).
void RegisterKeeperArt();

inline constexpr int kSquareLooks = 3;
inline constexpr int kCircleLooks = 3;
inline constexpr int kStickLooks = 2;
inline constexpr int kLongLooks = 2;
std::string SquareName(int look);
std::string CircleName(int look);
std::string StickName(int look);
std::string LongName(int look);
// The picture of skin i (Skins() in KeeperSkins.h).
std::string SkinName(int index);

inline constexpr const char* kRotatorHub = "keeper/rotator_hub";
inline constexpr const char* kRotatorArm = "keeper/rotator_arm";
inline constexpr const char* kArrow = "keeper/arrow";
inline constexpr const char* kStar = "keeper/star";
// The shock ring of a hard hit grows to four times its size while it fades out: painted in
// steps at their size and alpha (step 0, full alpha at 96 canvas pixels across, to
// kShockRingSteps - 1), each step is copied as it is, where a ring scaled and faded at every
// frame went through the software drawer's dearest path (a score of them made a frame 15 ms).
inline constexpr int kShockRingSteps = 16;
std::string ShockRingName(int step);
// Canvas pixels across a step's picture (even, so that half of it is whole output pixels).
int ShockRingSize(int step);
inline constexpr const char* kPlusOne = "keeper/plus_one";
// The "+1" fading out in steps, painted at alphas 1/16 .. 15/16 of its own (level 1 .. 15; 16
// names kPlusOne): a picture copied as it is costs the software drawer less than half of one
// whose alpha is turned down at every frame.
inline constexpr int kPlusOneLevels = 16;
std::string PlusOneName(int level);
inline constexpr const char* kRing = "keeper/ring";
inline constexpr const char* kHalo = "keeper/halo";
inline constexpr const char* kBlink = "keeper/blink";
inline constexpr const char* kHitBurst = "keeper/hit_burst";
inline constexpr const char* kSkyDotBig = "keeper/sky_dot_big";
inline constexpr const char* kSkyDotSmall = "keeper/sky_dot_small";
inline constexpr int kSkyDotBigSize = 8;  // canvas pixels across
inline constexpr int kSkyDotSmallSize = 5;
inline constexpr const char* kPlanet = "keeper/planet";
inline constexpr const char* kFlash = "keeper/flash";
inline constexpr const char* kIconPause = "keeper/icon_pause";
inline constexpr const char* kIconHelp = "keeper/icon_help";
inline constexpr const char* kIconSoundOn = "keeper/icon_sound_on";
inline constexpr const char* kIconSoundOff = "keeper/icon_sound_off";
inline constexpr const char* kIconHome = "keeper/icon_home";
inline constexpr const char* kIconBack = "keeper/icon_back";
inline constexpr const char* kHandHint = "keeper/hand_hint";
inline constexpr const char* kStageGlow = "keeper/stage_glow";

}  // namespace keeper::art
