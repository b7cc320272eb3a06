// The keeper game's sounds, synthesized once: a button's pop, the death's fall and the star's
// chime ("keeper/...").
#pragma once

namespace keeper::sound {

inline constexpr const char* kButton = "keeper/button";
inline constexpr const char* kDeath = "keeper/death";
inline constexpr const char* kStar = "keeper/star";

// Registers them to be made on a thread of their own, unless they already are; the scene asks
// for them while it is built, so any wait falls in the load.
void RegisterKeeperSounds();

}  // namespace keeper::sound
