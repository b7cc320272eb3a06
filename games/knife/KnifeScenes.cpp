/*
 * Registers both knife scenes through one call, home before round.
 */
#include "games/knife/KnifeScenes.h"

#include "games/knife/KnifeHomeScene.h"
#include "games/knife/KnifeRoundScene.h"

void RegisterKnifeScenes(engine::Engine& engine) {
    RegisterKnifeHome(engine);
    RegisterKnifeRound(engine);
}
