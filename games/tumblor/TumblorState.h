// ResetTumblorState: puts every static of the dash game that outlives a scene back to what a
// fresh run starts with — the mode, the restart flag and the game count, the services' and
// the scene's last instances, the static events' listeners, the logged-once flags.
#pragma once

void ResetTumblorState();
