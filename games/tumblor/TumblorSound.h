// The dash game's eleven sounds, synthesized once: a bouncy music loop, the button click, the
// coin, the power-up, the dash whoosh, the boss's last hit, the thud of a target, game over, the
// tick, the reward fanfare and the unlock chime.
#pragma once

namespace dash_sound {

inline constexpr const char* kBackground = "dash/bgm";
inline constexpr const char* kButton = "dash/button";
inline constexpr const char* kCoin = "dash/coin";
inline constexpr const char* kPowerUp = "dash/power_up";
inline constexpr const char* kDash = "dash/dash";
inline constexpr const char* kHit = "dash/hit";
inline constexpr const char* kCollide = "dash/collide";
inline constexpr const char* kGameOver = "dash/game_over";
inline constexpr const char* kTick = "dash/tick";
inline constexpr const char* kRewarded = "dash/rewarded";
inline constexpr const char* kUnlock = "dash/unlock";

void RegisterTumblorSounds();

}  // namespace dash_sound
