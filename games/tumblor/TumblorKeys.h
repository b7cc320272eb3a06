// The dash game's stored keys, and reads that tell a key of the wrong type apart from a missing
// one (the store gives the default for both) so a damaged value is logged once and not lost.
#pragma once

#include <cstdint>
#include <string_view>

namespace Tumblor::keys {

inline constexpr std::string_view kHighScore = "HIGHSCORE";  // shared with the keeper game
inline constexpr std::string_view kCoins = "KAVRO_COINS";
inline constexpr std::string_view kCurrentCharacter = "KAVRO_CURRENT_CHARACTER";
inline constexpr std::string_view kMusic = "MusicPreference";
inline constexpr std::string_view kSound = "SoundPreference";
inline constexpr std::string_view kNextDailyReward = "KAVRO_NEXT_DAILY_REWARD_TIME";

// The stored integer, or `def` when the key is missing or holds another type (logged once a
// run for each key; the stored value is left as it is until the game writes the key).
int32_t ReadInt(std::string_view key, int32_t def);

// Forgets which keys were logged (a fresh run).
void ResetLogged();

}  // namespace Tumblor::keys
