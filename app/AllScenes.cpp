#include "app/AllScenes.h"

#include "shell/Scenes.h"

namespace arcade {

void RegisterAllScenes(engine::Engine& engine) {
    RegisterShellScenes(engine);
    // Games register their scenes here as they land; whatever a hub opens that no game has
    // registered yet gets a placeholder.
    RegisterPlaceholderScenes(engine);
}

}  // namespace arcade
