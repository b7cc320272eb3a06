// The round's sounds, synthesized once on a thread of their own and registered by name:
// "knife/throw", "knife/wood_hit", "knife/last_hit", "knife/knife_hit", "knife/apple",
// "knife/boss_start", "knife/boss_end" and "knife/game_over". The continue offer's tick is the
// sound controller's own.
#pragma once

void RegisterRoundSounds();
