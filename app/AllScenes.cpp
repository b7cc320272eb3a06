/*
 * Fans one call out to the shell and the six games, so callers need not know the modules.
 * Registration hands each the same engine and ends with the placeholders, which must come last to
 * see what is already taken.
 */
#include "app/AllScenes.h"

#include "games/crowd/CrowdScenes.h"
#include "games/crowd/CrowdState.h"
#include "games/keeper/KeeperScenes.h"
#include "games/keeper/KeeperState.h"
#include "games/knife/KnifeScenes.h"
#include "games/knife/KnifeState.h"
#include "games/minibot/MinibotScenes.h"
#include "games/minibot/MinibotState.h"
#include "games/snowball/SnowballScenes.h"
#include "games/snowball/SnowballState.h"
#include "games/tumblor/TumblorScenes.h"
#include "games/tumblor/TumblorState.h"
#include "shell/Scenes.h"
#include "shell/ShellState.h"

namespace arcade {

void RegisterAllScenes(engine::Engine& engine) {
    RegisterShellScenes(engine);
    RegisterKnifeScenes(engine);
    RegisterSnowballScenes(engine);
    RegisterTumblorScenes(engine);
    RegisterKeeperScenes(engine);
    RegisterCrowdScenes(engine);
    RegisterMinibotScenes(engine);
    // Whatever a hub opens that no game has registered yet gets a placeholder.
    RegisterPlaceholderScenes(engine);
}

// A game added to the list above that keeps statics needs its line here too, or values of one run
// would carry into the next.
void ResetAllState() {
    ResetShellState();
    ResetKnifeState();
    ResetSnowballState();
    ResetTumblorState();
    ResetKeeperState();
    ResetCrowdState();
    ResetMinibotState();
}

}  // namespace arcade
