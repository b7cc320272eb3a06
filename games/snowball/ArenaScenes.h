// The snowball arena's level scenes "s1" to "s7", and the pictures and sounds of the round.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

void RegisterArenaScenes(engine::Engine& engine);
// Builds level `level` (1 to 7).
void BuildArena(engine::Scene& scene, int level);
