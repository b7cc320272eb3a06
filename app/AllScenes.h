// Every scene of the app, registered on one engine: the shell's, each game's, and placeholders
// for the games not built yet.
#pragma once

#include "engine/core/Engine.h"

namespace arcade {

inline constexpr const char* kBootScene = "Boot";

void RegisterAllScenes(engine::Engine& engine);

}  // namespace arcade
