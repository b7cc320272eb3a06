#include "app/AllScenes.h"

#include "games/knife/KnifeScenes.h"
#include "games/snowball/SnowballScenes.h"
#include "shell/Scenes.h"

namespace arcade {

void RegisterAllScenes(engine::Engine& engine) {
    RegisterShellScenes(engine);
    RegisterKnifeScenes(engine);
    RegisterSnowballScenes(engine);
    // Whatever a hub opens that no game has registered yet gets a placeholder.
    RegisterPlaceholderScenes(engine);
}

}  // namespace arcade
