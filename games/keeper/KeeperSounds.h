// The keeper game's sounds, synthesized once: a button's pop, the death's fall and the star's
// chime ("keeper/...").
#pragma once

namespace keeper::sound {

inline constexpr const char* kButton = "keeper/button";
inline constexpr const char* kDeath = "keeper/death";
inline constexpr const char* kStar = "keeper/star";

// Renders and registers them unless they already are.
void RegisterKeeperSounds();

}  // namespace keeper::sound
