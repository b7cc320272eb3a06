// ResetKeeperState: puts every static of the keeper game that outlives a scene back to what a
// fresh run starts with — the instances, the round-on-load flag, the sound switch, and the
// process-wide values the game changes (the halved gravity, the listener's volume, the
// multi-touch switch, the game service's sign-in).
#pragma once

void ResetKeeperState();
