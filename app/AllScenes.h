// Every scene of the app, registered on one engine: the shell's, each game's, and placeholders
// for the games not built yet; and the reset of every static they keep across scenes.
#pragma once

#include "engine/core/Engine.h"

namespace arcade {

inline constexpr const char* kBootScene = "Boot";

void RegisterAllScenes(engine::Engine& engine);
// Puts the statics of the shell and of every game back to what a fresh run starts with; the test
// harness calls it before each run.
void ResetAllState();

}  // namespace arcade
