// The shell's scenes: the boot screen "Boot" (the app's first scene), hub 1 "GameStart1" and
// hub 2 "GameStart2", and placeholders for every scene the hubs open that no game has
// registered yet.
#pragma once

#include "engine/core/Engine.h"

#include <string_view>

inline constexpr std::string_view kBootSceneName = "Boot";

void RegisterShellScenes(engine::Engine& engine);
// Call after every game has registered its scenes: only the names still missing get one.
void RegisterPlaceholderScenes(engine::Engine& engine);

// The builders, for tests and tools that make a scene by hand.
void BuildBoot(engine::Scene& scene);
void BuildGameStart1(engine::Scene& scene);
void BuildGameStart2(engine::Scene& scene);
