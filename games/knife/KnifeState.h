// ResetKnifeState: puts every static of the knife game that outlives a scene back to what a
// fresh run starts with — the round's score, level and game-over flag, the shop's chosen knife,
// the draws used today, the last instances. The test harness calls it (through
// arcade::ResetAllState) before each run; a new static of the game is reset here too.
#pragma once

void ResetKnifeState();
