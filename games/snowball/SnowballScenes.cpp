/*
 * Registers the name screen first, then the arena levels, on the engine passed in.
 */
#include "games/snowball/SnowballScenes.h"

#include "games/snowball/ArenaScenes.h"
#include "games/snowball/NameScene.h"

void RegisterSnowballScenes(engine::Engine& engine) {
    RegisterNameScene(engine);
    RegisterArenaScenes(engine);
}
