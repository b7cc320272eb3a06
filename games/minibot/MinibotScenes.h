// The mini-bot arena's scenes: the arena "QMTB" and the name screen "GiveYourNameScreen", with
// the pictures and sounds they use.
#pragma once

#include "engine/core/Engine.h"

void RegisterMinibotScenes(engine::Engine& engine);

// The arena with `extraMiniBots` more free mini-bots spread over the floor (the benchmarks'
// heavier arenas); the scene "QMTB" is BuildQmtb(scene, 0).
void BuildQmtb(engine::Scene& scene, int extraMiniBots);
